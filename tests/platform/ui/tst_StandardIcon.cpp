// The style's standard pictures as the windows take them: each made once by the application's
// style and the same picture every time after, a widget with a style of its own asking it each
// time, and a new application style making them again.
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QtTest/QTest>

#include "ui/StandardIcon.h"

namespace standard_icon_test {

// Fusion, counting the pictures it is asked for.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked[which];
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable QHash<int, int> asked;
};

QImage picture(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage();
}

class TestStandardIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theApplicationStyleMakesEachPictureOnce();
    void aWidgetWithItsOwnStyleAsksItEachTime();
    void aNewApplicationStyleMakesThemAgain();
};

void TestStandardIcon::theApplicationStyleMakesEachPictureOnce() {
    auto* style = new CountingStyle;
    QApplication::setStyle(style);
    QWidget window;
    QWidget box(&window);
    const QImage expected = picture(style->QProxyStyle::standardIcon(QStyle::SP_FileIcon));
    for (const QWidget* asking : {&window, &box, &window}) {
        QCOMPARE(picture(ui::standardIcon(asking, QStyle::SP_FileIcon)), expected);
    }
    QCOMPARE(style->asked.value(QStyle::SP_FileIcon), 1);
    // Another picture is its own.
    QCOMPARE(picture(ui::standardIcon(&box, QStyle::SP_ArrowRight)),
             picture(style->QProxyStyle::standardIcon(QStyle::SP_ArrowRight)));
    QVERIFY(picture(ui::standardIcon(&box, QStyle::SP_ArrowRight)) != expected);
    QCOMPARE(style->asked.value(QStyle::SP_ArrowRight), 1);
}

void TestStandardIcon::aWidgetWithItsOwnStyleAsksItEachTime() {
    QApplication::setStyle(new CountingStyle);
    CountingStyle own;
    QWidget window;
    window.setStyle(&own);
    ui::standardIcon(&window, QStyle::SP_FileIcon);
    ui::standardIcon(&window, QStyle::SP_FileIcon);
    QCOMPARE(own.asked.value(QStyle::SP_FileIcon), 2);
}

void TestStandardIcon::aNewApplicationStyleMakesThemAgain() {
    QApplication::setStyle(new CountingStyle);
    QWidget window;
    ui::standardIcon(&window, QStyle::SP_FileIcon);
    auto* replacement = new CountingStyle;
    QApplication::setStyle(replacement);
    ui::standardIcon(&window, QStyle::SP_FileIcon);
    ui::standardIcon(&window, QStyle::SP_FileIcon);
    QCOMPARE(replacement->asked.value(QStyle::SP_FileIcon), 1);
}

}  // namespace standard_icon_test

QTEST_MAIN(standard_icon_test::TestStandardIcon)
#include "tst_StandardIcon.moc"
