#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quillan2 {

// Which build of the library some code serves: the current one (pages, printer and
// paper settings) or the older one that its two oldest callers still create (one page, no
// settings). The two share every line of code; where they differ, they test this.
enum class Edition { Current, Older };

// A text item; every field is text, as the callers hand it over.
struct TextItem {
    QString texto;
    QString posX;
    QString posY;
    QString fontType;
    QString fontSize;
    QString fontOrientation;
    QString limX;  // empty when not given
    QString limY;
    QString vSpace;
};

// A picture item: file, position, and the size it is stretched to, in millimetres as text.
struct ImageItem {
    QString image;
    QString posX;
    QString posY;
    QString posX1;  // width
    QString posY1;  // height
};

// A page's item lists have slots 0 to the count: item k (from 1) sits in slot k and slot 0 is
// an empty item. A page that never received an item of a kind has no list of that kind.
struct Page {
    std::optional<QList<TextItem>> texts;
    std::optional<QList<ImageItem>> images;
};

// What a store operation reports into the callers' DErrorName and DErrorOcurred.
struct Status {
    QString text;
    bool failed = false;
};

// The document a caller builds member by member and then prints. The current build opens
// pages with newPage() and prints pages 1 and on (page 0 catches what is added before the
// first page and is never printed); the older build has exactly one page, page 0, which is
// the document.
class Document {
public:
    explicit Document(Edition edition = Edition::Current);

    Edition edition() const { return edition_; }
    void reset();
    void newPage();

    Status addText(const TextItem& item);
    Status addImage(const ImageItem& item);
    Status modifyText(int index, const TextItem& item);
    Status modifyImage(int index, const ImageItem& item);
    // On failure `out` is left empty.
    Status readText(int index, TextItem& out) const;
    Status readImage(int index, ImageItem& out) const;

    const QList<Page>& pages() const { return pages_; }
    int currentPage() const { return current_; }
    int textCount() const { return textCount_; }
    int imageCount() const { return imageCount_; }
    // The pages a print goes through, in order.
    QList<int> printedPages() const;

    // At most this many items of one kind fit on a page (a 16-bit count).
    static constexpr int kMaxItems = 32767;

private:
    Page& page() { return pages_[current_]; }
    const Page& page() const { return pages_[current_]; }

    Edition edition_;
    QList<Page> pages_;
    int current_ = 0;
    int textCount_ = 0;
    int imageCount_ = 0;
};

}  // namespace quillan2
