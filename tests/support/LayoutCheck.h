#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

// What a clerk could not read on a shown window: a caption or text that does not fit its
// control, a multi-line box whose lines run past its edge, a control lying outside the visible
// area of its parent, and two controls covering each other. Backgrounds (frames and labels without text or picture) may lie under anything;
// other overlaps are reported unless the design lists them.
class LayoutCheck {
public:
    // Object names of two controls that the design lays one over the other.
    using Overlap = QPair<QString, QString>;

    explicit LayoutCheck(QList<Overlap> designed = {}) : designed_(std::move(designed)) {}

    // The problems of the visible controls of `window`, one line each, naming the control by
    // its object name (or class and text) and its window.
    QStringList problems(QWidget* window) const;

private:
    bool designedOverlap(const QWidget* a, const QWidget* b) const;
    void walk(QWidget* widget, QStringList& found) const;

    QList<Overlap> designed_;
};
