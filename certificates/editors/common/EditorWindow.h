#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "editorkit/HeaderStore.h"
#include "editorkit/VersionCertificado.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"

class QLabel;
class QPushButton;
class clsCtrl;
namespace ui {
class TabStrip;
}

// The skeleton every certificate editor window is built on: a child window of the main window
// with its title, date and name box, the header boxes `Campo`, the main tab control whose every
// change of page first saves the certificate, the buttons "&Guardar" and "&Salir", the one-shot
// hand-over of a saved certificate's number through Campo(0)'s Tag on activation, the save
// behind the progress window, and the key dispatch (Esc asks and goes back to the list, Page
// Up and Page Down change page, F11 saves, F12 prints).
//
// A window derives from it, builds its pages in its constructor and fills in the hooks:
// CargarCertificado (read what the hand-over names), GuardarDatos (write the header rows),
// ImprimirCertificado, AlMostrarPagina.
namespace editors {

class EditorWindow : public ui::Form {
    Q_OBJECT
public:
    // `name` is the window's name as its error boxes and the entry dialog know it.
    explicit EditorWindow(const QString& name);
    ~EditorWindow() override;

    QLabel* lblTitulo = nullptr;
    QLabel* lblFecha = nullptr;
    ui::TabStrip* TabCarga = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancela = nullptr;
    QPushButton* Imprime = nullptr;  // made by the window on its print page
    // Campo(0) is the name box; the others are the header boxes the window adds.
    ui::ControlArray<QWidget> Campo;

    QString campoTexto(int index) const;
    void setCampoTexto(int index, const QString& text);
    QString campoTag(int index) const;
    void setCampoTag(int index, const QString& tag);
    const QString& nombreVentana() const { return nombre_; }
    // Whether the window has had its first activation (the hand-over has been taken).
    bool activada() const { return activada_; }
    // The version of the certificate as the window loaded it; every write checks it.
    VersionCertificado& version() { return version_; }

    // "&Guardar": saves behind the progress window, then moves the focus on. False when
    // nothing was saved (a value refused, or a failure, reported in the error box).
    virtual bool Ok_Click();
    // "&Salir": beep, the menu, the window unloaded; nothing saved.
    virtual void Cancela_Click();
    // "&Imprimir": saves, then prints.
    virtual void Imprime_Click();
    // Esc, Page Up, Page Down, F11, F12; any other key does nothing. The key is left as it is.
    virtual void controlTeclaPresionada(int& keyCode);

    // Runs `work` as the procedure `procedure` of this window: a failure is shown in the
    // program's error box ("in procedure X of Formulario <name>") and ends the work. A write
    // that met a certificate another program changed says so and loads it again; one that
    // met it deleted says so and leaves.
    bool trapped(const QString& procedure, const std::function<void()>& work);
    // Hands the control's key-downs to the dispatch.
    void despacharTeclas(QWidget* control);
    // Binds a control helper to a text box (focus colours, Enter and arrows, numeric Tags).
    clsCtrl* vincular(QWidget* textBox);

protected:
    // Adds the main tab control with its pages (captions with access keys) at a position in
    // twips, showing page `initial` when the window is created; returns the pages.
    QList<QWidget*> crearPestanas(const QStringList& captions, int left, int top, int width,
                                  int height, int initial = 0);
    // Places the buttons "&Guardar" and "&Salir" (their top and size are the same everywhere).
    void ubicarBotones(int okLeft, int cancelaLeft);

    // Reads the certificate gNroCertificado into the window (header, items, norms).
    virtual void CargarCertificado() {}
    // Checks what the save writes before anything is written; false (after a message) when a
    // value is refused.
    virtual bool ValidarGuardado() { return true; }
    // Writes the rows the save replaces, in one transaction, raising on failure; `avance` moves
    // the progress bar.
    virtual void GuardarDatos(const std::function<void(int)>& avance) = 0;
    // Prints the certificate after the save; `guardado` false when the save was refused or
    // failed (its message has been shown): nothing is printed then, but the print still ends
    // as every print does.
    virtual void ImprimirCertificado(bool guardado) { Q_UNUSED(guardado); }
    // The main tab control shows page `index` (after the save of the change).
    virtual void AlMostrarPagina(int index) { Q_UNUSED(index); }
    // After the activation's hand-over and return to the first page.
    virtual void AlActivar() {}
    // After the certificate was loaded again because another program had changed it: what
    // was being edited is dropped.
    virtual void AlRecargar() {}

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void paintEvent(QPaintEvent* event) override;

    // A header box and the column of the certificate's header row that keeps it.
    using CajaCabecera = QPair<QString, QWidget*>;
    // Reads the certificate's header row from `tabla`: the name box from DESCRIPCION (its
    // blanks trimmed) and each box of `cajas` from its column, noting what each box showed so
    // that a save writes back as stored what the user did not change. The values of `otras`,
    // read with them and put in no box, are given back; nothing when the row is not there.
    QVariantList cargarCabecera(const QString& tabla, const QList<CajaCabecera>& cajas,
                                const QStringList& otras = {});
    // The header row a save writes: NRO_CERTIFICADO, COD_TIPO, DESCRIPCION, today's FECHA and
    // the columns of `cajas`.
    StoredRow filaCabecera(const QString& tabla, const QList<CajaCabecera>& cajas) const;
    // Replaces the certificate's rows with `filas` in one transaction after the version check,
    // telling the progress window 45 (when the header row was stored before), 65 and 85.
    void guardarFilas(const QList<StoredRow>& filas, const std::function<void(int)>& avance);
    // What the last load put in the header boxes.
    ValoresCargados cargados_;

    // Whether a save moves the focus on with a Tab; a handler that places the focus itself
    // after a save turns it off for that save.
    bool tabTrasGuardar_ = true;

private:
    void alCambiarEnOtroPuesto(bool eliminado);
    // The focus to the next control in tab order (after a save).
    void pasarFoco();
    // The focus, when it is in this window but not on the page shown, to the page's first
    // control.
    void enfocarPagina();

    QString nombre_;
    VersionCertificado version_;
    // The certificate handed over could not be read: nothing may be saved over it.
    bool cargaFallida_ = false;
    bool activada_ = false;
    bool vigilaHijos_ = false;
    bool otroHijoActivo_ = false;
    std::vector<std::unique_ptr<clsCtrl>> aCtrl_;
};

}  // namespace editors
