#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class ListView;
class MultiLineBox;
}  // namespace ui

// The norms tab of the itemised certificate editors (box 13, "Normas de Origen"): the norm
// rows of one page of items in a grid, marking, grouping and ungrouping rows, writing a row's
// text or taking it from the library of norm texts, and moving between the pages. It works on
// the program's certificate gNroCertificado through gConexion.
namespace editors {

class EditorWindow;

class NormsPanel : public QObject {
    Q_OBJECT
public:
    struct Diseno {
        int altoGrilla = 5325;     // lvOrden's height in twips
        int topBiblioteca = 2280;  // lvDescrip's top
        // The heading over the norm rows, as the certificate's form names the box.
        QString titulo = QStringLiteral(" 13. Normas de Origen");
        // Enter in the norm text types a blank (else it moves the focus on, as in any box).
        bool enterEsBlanco = true;
        // The norm text's back colour until its first visit.
        quint32 colorNormas = 0xFFE1C4;
    };

    // Builds the tab's controls on `page`, binds the control helpers of its text boxes and
    // hands the keys of all its controls to the window's dispatch.
    NormsPanel(EditorWindow* window, QWidget* page, const Diseno& diseno);

    ui::ListView* lvOrden = nullptr;
    ui::ListView* lvDescrip = nullptr;
    ui::MultiLineBox* Normas = nullptr;
    QLineEdit* txtPag = nullptr;
    QLabel* lblCantPag = nullptr;
    QPushButton* Agrupar = nullptr;
    QPushButton* AnulaAgrupar = nullptr;
    QPushButton* BuscaDesc = nullptr;
    QPushButton* CargaDesc = nullptr;
    QPushButton* btnPagAnt = nullptr;
    QPushButton* btnPagPos = nullptr;

    // The number of item pages, kept by the window's item grid.
    int nPaginas = 0;

    // The tab is shown: the page count label, and the grid of the page in the page box.
    void alEntrar(int paginas);

    void CargaGrillaNormas();
    void Agrupar_Click();
    void AnulaAgrupar_Click();
    void BuscaDesc_Click();
    void lvDescrip_DblClick();
    void lvOrden_Click();
    void lvOrden_DblClick();
    void CargaDesc_Click();
    void btnPagAnt_Click();
    void btnPagPos_Click();
    void txtPag_Enter();
    void Normas_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The catalogue into lvDescrip, in descending order; false when it holds no text.
    bool llenarCatalogo();
    double paginaActual() const;

    EditorWindow* window_;
};

}  // namespace editors
