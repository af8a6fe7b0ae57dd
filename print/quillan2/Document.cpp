/*
 * Keeps the pages of a print document and the text and picture items on them. Adding, changing and
 * reading work on the current page alone, and newPage() moves on to a fresh one. The helpers
 * signal a bad index or a full list by throwing vb::Error, which the store methods catch and turn
 * into a Status, so callers get a text and a flag.
 */
#include "quillan2/Document.h"

#include "vb/Constants.h"
#include "vb/VbError.h"

namespace quillan2 {

namespace {

// Where a failed store operation says it happened: the procedure, the class and the library,
// run together as the callers have always received them.
const QString kPlace = QStringLiteral("Cls_Main") + QStringLiteral("Quillan.dll");

// For "AgregoTexto" the text is the error's description, a line break and "Function
// AgregoTextoCls_MainQuillan.dll".
Status failure(const QString& function, const vb::Error& e) {
    return Status{e.description() + vb::vbCrLf + QStringLiteral("Function ") + function + kPlace,
                  true};
}

vb::Error subscriptOutOfRange() {
    return vb::Error::standard(vb::kSubscriptOutOfRange);
}

// Slot 0 is a valid index once the list exists. A page without a list refuses every index, just as
// one beyond the end is refused.
template <class Item>
Item& slot(std::optional<QList<Item>>& list, int index) {
    if (!list || index < 0 || index >= list->size())
        throw subscriptOutOfRange();
    return (*list)[index];
}

template <class Item>
const Item& slot(const std::optional<QList<Item>>& list, int index) {
    if (!list || index < 0 || index >= list->size())
        throw subscriptOutOfRange();
    return (*list)[index];
}

template <class Item>
void append(std::optional<QList<Item>>& list, int& count, const Item& item) {
    // The limit is tested before anything changes, so a refused item leaves the list and the count
    // as they were.
    if (count >= Document::kMaxItems)
        throw vb::Error::standard(vb::kOverflow);
    if (!list)
        list.emplace(1, Item{});
    // The first item takes count from 0 to 1, the list grows to two slots and the item lands in
    // slot 1, after the empty slot 0.
    ++count;
    list->resize(count + 1);
    (*list)[count] = item;
}

}  // namespace

Document::Document(Edition edition) : edition_(edition) {
    reset();
}

void Document::reset() {
    pages_.clear();
    Page first;
    // Index 0 can therefore be read or changed in the older edition before any item is added; in
    // the current one it fails until the first item creates the list.
    if (edition_ == Edition::Older) {
        // The one page always has both lists, each with its empty slot 0.
        first.texts.emplace(1, TextItem{});
        first.images.emplace(1, ImageItem{});
    }
    pages_.append(first);
    current_ = 0;
    textCount_ = 0;
    imageCount_ = 0;
}

void Document::newPage() {
    if (edition_ == Edition::Older)
        return;
    pages_.append(Page{});
    // The first call after a reset makes page 1 current. The counts restart because they belong to
    // the current page, and earlier pages can no longer be changed through this class.
    current_ = int(pages_.size()) - 1;
    textCount_ = 0;
    imageCount_ = 0;
}

QList<int> Document::printedPages() const {
    if (edition_ == Edition::Older)
        return {0};
    // Starting at 1 skips page 0. With no call to newPage() the list is empty and there is nothing
    // to print.
    QList<int> list;
    for (int i = 1; i < pages_.size(); ++i)
        list.append(i);
    return list;
}

Status Document::addText(const TextItem& item) {
    try {
        append(page().texts, textCount_, item);
    } catch (const vb::Error& e) {
        return failure(QStringLiteral("AgregoTexto"), e);
    }
    return Status{QStringLiteral("Operacion Ok"), false};
}

Status Document::addImage(const ImageItem& item) {
    try {
        append(page().images, imageCount_, item);
    } catch (const vb::Error& e) {
        return failure(QStringLiteral("AgregoImagen"), e);
    }
    return Status{QStringLiteral("Operacion Ok (Agregar)"), false};
}

Status Document::modifyText(int index, const TextItem& item) {
    try {
        slot(page().texts, index) = item;
    } catch (const vb::Error& e) {
        return failure(QStringLiteral("ModificoTexto"), e);
    }
    return Status{QStringLiteral("Operacion Ok (Modificar)"), false};
}

Status Document::modifyImage(int index, const ImageItem& item) {
    try {
        slot(page().images, index) = item;
    } catch (const vb::Error& e) {
        return failure(QStringLiteral("ModificoImagen"), e);
    }
    return Status{QStringLiteral("Operacion Ok (Modificar)"), false};
}

Status Document::readText(int index, TextItem& out) const {
    try {
        out = slot(page().texts, index);
    } catch (const vb::Error& e) {
        // Clears whatever the caller's item held, so old values can't pass for the ones asked for.
        out = TextItem{};
        return Status{QStringLiteral("Error obteniendo info del indice ") + QString::number(index) +
                          vb::vbCrLf + QStringLiteral("ErrDescript :") + e.description(),
                      true};
    }
    return Status{QStringLiteral("Lectura Ok"), false};
}

Status Document::readImage(int index, ImageItem& out) const {
    try {
        out = slot(page().images, index);
    } catch (const vb::Error& e) {
        out = ImageItem{};
        return Status{QStringLiteral("Error obteniendo info del indice ") + QString::number(index) +
                          vb::vbCrLf + QStringLiteral("ErrDescrip.:") + e.description(),
                      true};
    }
    return Status{QStringLiteral("Lectura Ok"), false};
}

}  // namespace quillan2
