#pragma once

#include "mercosur/EditorMercosur.h"

class QCheckBox;
class QWidget;
namespace ui {
class TabStrip;
}

namespace mercosur {

// The exporters' certificates of Mercosur, Bolivia and Chile (types 1 to 3), with the three
// annex declarations of the exporter on the fourth page and the print controls on the fifth.
class Certificados : public EditorMercosur {
    Q_OBJECT
public:
    Certificados();

    // 25 rows a page on the Mercosur certificate, 20 on the Bolivia and Chile ones (told apart
    // by the title the opener gives the window).
    int filasPorPagina() const override;

    ui::TabStrip* TabAnexos = nullptr;
    // Annex I.
    QWidget* FacturaNro = nullptr;
    QWidget* Producto = nullptr;
    QWidget* LugarProd = nullptr;
    QWidget* FechaFactura = nullptr;
    QWidget* Acuerdo = nullptr;
    QWidget* IdentAra = nullptr;
    QWidget* ValorFOB = nullptr;
    QWidget* BreveDescrip = nullptr;
    QWidget* ADescrip = nullptr;
    QWidget* BDescrip = nullptr;
    QWidget* BPais = nullptr;
    QWidget* BCodigo = nullptr;
    QWidget* BValor = nullptr;
    QWidget* BPorcent = nullptr;
    QWidget* CDescrip = nullptr;
    QWidget* CPais = nullptr;
    QWidget* CCodigo = nullptr;
    QWidget* CValor = nullptr;
    QWidget* CPorcent = nullptr;
    // Annex II.
    QWidget* AcuII = nullptr;
    QWidget* FechaPresent = nullptr;
    QWidget* FactComercial = nullptr;
    QWidget* PaisDestino = nullptr;
    QWidget* FechaVto = nullptr;
    QWidget* FechaFac = nullptr;
    // Annex printing.
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QPushButton* ImpreD = nullptr;

    // The text of an annex box.
    static QString texto(const QWidget* box);
    static void setTexto(QWidget* box, const QString& text);

    // "I&mprimir": saves, then prints the annexes chosen.
    void ImpreD_Click();

protected:
    bool ValidarGuardado() override;
    QList<editors::StoredRow> filasGuardadas() const override;
    void CargaAnexos() override;
    // Prints the annexes chosen (the save has run).
    void ImprimirAnexos();

private:
    void crearAnexos(QWidget* page);
    QWidget* caja(QWidget* page, const QString& name, const QString& label, int left, int top,
                  int width, int height, bool multiLine, int maxLength);
    QList<QWidget*> annexI() const;
    QList<QWidget*> annexII() const;
};

}  // namespace mercosur
