// The baseline of the start and of the peak memory: a minimal Qt Widgets program painting one
// window, built on its own so that it loads no more than such a program loads. Its window shows
// a line of text, as every window of a program does, in the face the program's windows use:
// the fonts a program finds before it paints its first text are part of any start. The window
// has the size of the certificates program's main window (16000 x 10000 twips), as the pixels
// behind a window (here 2.8 MB, filled at its first paint) grow with its size, whatever paints
// it.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "harness/Bench.h"

namespace {

class Window : public QWidget {
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        painted = true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Window window;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Seleccione el tipo de certificado"), &window));
    window.resize(1067, 667);  // 16000 x 10000 twips at 15 twips a pixel
    window.show();
    while (!window.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();  // the paint itself ends
    bench::endCount("baseline", "start of the certificates program to its menu painted");
    std::printf("PEAK %.1f\n", bench::peakMb());
    return 0;
}
