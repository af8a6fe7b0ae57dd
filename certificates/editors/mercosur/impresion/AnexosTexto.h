#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace printing {
class Printer;
}

// The exporters' annex declarations as fixed-pitch text: each annex a list of documents, each
// document a list of lines printed one under the other in "Courier New" at the left margin,
// columns made with blanks.
namespace mercosur {

struct LineaAnexo {
    double tamano = 9;  // points
    QString texto;      // " " for a blank line
};
using DocumentoAnexo = QList<LineaAnexo>;

// The columns of DETALLE_DDJJ and DETALLE_ANEXOII in the order the annexes read them.
const QStringList& columnasAnexoI();
const QStringList& columnasAnexoII();

// Anexo I from the 19 values of its row (columnasAnexoI order). One document, or two when the
// declaration does not leave room for the closing block on the first page.
QList<DocumentoAnexo> documentosAnexoI(const QVariantList& fila);
// Anexo II from the 6 values of its row (columnasAnexoII order).
QList<DocumentoAnexo> documentosAnexoII(const QVariantList& fila);
// Anexo III, a fixed text.
QList<DocumentoAnexo> documentosAnexoIII();

// Prints each document as a job of its own on `printer`, named `nombre`.
void imprimirDocumentos(printing::Printer& printer, const QList<DocumentoAnexo>& documentos,
                        const QString& nombre);

// Each annex of the certificate `nroCertificado` on the program's current printer. Anexo I and
// II print nothing when the certificate has no row in their table; Anexo III reads nothing.
// Raise vb::Error when the database or the printer fails.
void ImprimeAnexoI(const QString& nroCertificado);
void ImprimeAnexoII(const QString& nroCertificado);
void ImprimeAnexoIII();

}  // namespace mercosur
