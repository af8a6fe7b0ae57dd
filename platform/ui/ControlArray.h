#pragma once

#include <QPointer>
#include <QVariant>
#include <map>

#include "PlatformExport.h"

namespace COMEX_PLATFORM_EXPORT ui {

// Controls sharing one name and told apart by an index (Campo(0) .. Campo(7)). Indices need
// not be contiguous; each control also carries its index in the property "Index" so that a
// shared handler can tell which one fired.
template <class T>
class ControlArray {
public:
    void add(int index, T* control) {
        control->setProperty("Index", index);
        items_[index] = control;
    }

    T* operator()(int index) const { return at(index); }
    T* operator[](int index) const { return at(index); }

    // Null for an index that was never added or whose control is gone.
    T* at(int index) const {
        auto found = items_.find(index);
        return found == items_.end() ? nullptr : found->second.data();
    }

    bool contains(int index) const { return at(index) != nullptr; }
    int count() const {
        int n = 0;
        for (const auto& item : items_) {
            n += item.second ? 1 : 0;
        }
        return n;
    }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    // The index of a control of this array, -1 for any other.
    int indexOf(const QObject* control) const {
        for (const auto& item : items_) {
            if (item.second == control) {
                return item.first;
            }
        }
        return -1;
    }

    // Calls f(index, control) in index order.
    template <class F>
    void forEach(F&& f) const {
        for (const auto& item : items_) {
            if (item.second) {
                f(item.first, item.second.data());
            }
        }
    }

private:
    std::map<int, QPointer<T>> items_;
};

}  // namespace ui
