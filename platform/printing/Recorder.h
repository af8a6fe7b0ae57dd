#pragma once

#include <QList>

#include "PlatformExport.h"
#include "printing/PrintedDocument.h"

namespace COMEX_PLATFORM_EXPORT printing {

// The recording back end: while a Recorder exists, every job that ends is kept here instead
// of reaching a printer or a file, with each text and picture, its page, its position in
// millimetres and its font, whether the program or a component plugin printed it. For tests; one at
// a time, the latest created in use until it goes.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The installed recorder, or null.
    static Recorder* installed();

    const QList<PrintedDocument>& documents() const { return documents_; }
    const PrintedDocument& last() const { return documents_.last(); }
    void clear() { documents_.clear(); }

    // The texts of a page of a document, in the order they were printed.
    static QStringList texts(const PrintedPage& page);
    // The first text item of `page` whose text is `text`, or null.
    static const PrintedItem* find(const PrintedPage& page, const QString& text);

    void record(const PrintedDocument& document) { documents_.append(document); }

private:
    QList<PrintedDocument> documents_;
    Recorder* previous_ = nullptr;
};

}  // namespace printing
