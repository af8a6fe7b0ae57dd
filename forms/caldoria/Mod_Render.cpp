/*
 * Turns the stored articles of the current certificate into fixed-width text and keeps the field
 * positions of the print model. TraerConfig loads the positions, which UbicacionCampo then looks
 * up by field name. Getarticulos reads and wraps the articles and passes them to the paging code,
 * which calls back ArmarLineaArticulo for every printed line. The model code, the positions and
 * the pages live in function-local statics, so each new load replaces the earlier one for all
 * users.
 */
#include "caldoria/Mod_Render.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

#include "caldoria/Frm_Preview.h"
#include "caldoria/Mod_Main.h"
#include "caldoria/Mod_PrePrint.h"
#include "formkit/ErrorTrap.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/VbError.h"

namespace caldoria {

using automation::Object;

namespace {

// The column widths of an article line; the gaps and margins lie between them.
constexpr int kOrden = 6, kNcm = 10, kDescripcion = 32, kCantidad = 10, kValor = 14;

// Cuts before padding because RellenarTexto never shortens; together they give exactly `width`
// characters.
QString columnaTexto(const QString& text, int width) {
    return RellenarTexto(text.left(width), qint16(width), 1);
}

// Shortens through numeroEnColumna, which gives up decimals before integer digits. An integer part
// wider than the column stays whole and pushes the rest of the line to the right.
QString columnaNumero(const QString& text, int width) {
    return RellenarTexto(numeroEnColumna(text, width), qint16(width), 1);
}

forms::FieldPositions& loadedPositions() {
    static forms::FieldPositions positions;
    return positions;
}

}  // namespace

QString& CodigoModelo() {
    static QString code;
    return code;
}

const forms::FieldPositions& modelPositions() {
    return loadedPositions();
}

// Entry 0 is unused, so a page number is also its index; the initial single entry means no pages.
QVector<QString>& PaginasArticulos() {
    static QVector<QString> pages(1);
    return pages;
}

// Answers true only when a complete set was loaded. Positions are read into a local first, so a
// missing or faulty model leaves the ones loaded before in place.
bool TraerConfig(const QString& codigo) {
    bool read = false;
    forms::trapErrors(QStringLiteral(" Mod_RENDER[TraerConfig] "), [&] {
        forms::FieldPositions positions = forms::FieldPositions::fromTable(
            module().gDbPlanillas, {QStringLiteral("CeoConfig"), codigo},
            [](qint32 row, qint32 count) {
                ui::defaultInstance<Frm_Preview>().AgregaStatus(
                    QStringLiteral("Procesando registro %1 de %2").arg(row).arg(count));
            });
        if (positions.isEmpty()) {
            ui::MsgBox(QStringLiteral("No hay configuracion de impresion para el id [ ") + codigo +
                           QStringLiteral(" ]"),
                       ui::vbExclamation);
            return;
        }
        // A field placed at a made-up position would spoil the printed certificate.
        if (!positions.problems().isEmpty()) {
            QStringList lines;
            for (const forms::FieldPositions::Problem& p : positions.problems())
                lines << QStringLiteral("CeoConfig, campo ") + p.field + QStringLiteral(": ") +
                             p.reason;
            throw vb::Error(94, lines.join(vb::vbCrLf));
        }
        loadedPositions() = std::move(positions);
        read = true;
    });
    return read;
}

// An unknown field gives a default ConfigCampo and no error.
ConfigCampo UbicacionCampo(const QString& campo) {
    const std::optional<forms::FieldPosition> p = loadedPositions().find(campo);
    return p ? ConfigCampo{p->field, p->x, p->y} : ConfigCampo();
}

// Alignment 1 puts the blanks after the text, while values other than 1 and 2 put them before it.
// Text longer than the width comes back uncut, as the count of blanks stops at 0.
QString RellenarTexto(const QString& texto, qint16 ancho, qint16 alineacion) {
    const qsizetype blanks = std::max<qsizetype>(0, ancho - texto.size());
    if (alineacion == 1)
        return texto + QString(blanks, u' ');
    if (alineacion == 2) {
        ui::MsgBox(QStringLiteral("sin centrado aun!!!"), ui::vbOKOnly);
        return QString();
    }
    return QString(blanks, u' ') + texto;
}

QString numeroEnColumna(const QString& texto, int ancho) {
    if (texto.size() <= ancho)
        return texto;
    // The leading number (sign, digits and one decimal separator) and what follows it.
    static const QRegularExpression leading(QStringLiteral("^(-?\\d+)([.,])(\\d+)(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = leading.match(texto);
    QString fitted = texto;
    if (m.hasMatch()) {
        const QString separator = m.captured(2);
        const QString rest = m.captured(4);
        const double value = (m.captured(1) + u'.' + m.captured(3)).toDouble();
        // Drops one decimal at a time, rounding from the full value each time. At width 10,
        // "1234.56789 kg" is tried as "1234.5679 kg" and "1234.568 kg" before "1234.57 kg" fits.
        for (int decimals = int(m.captured(3).size()) - 1; decimals >= 0; --decimals) {
            QString number = QString::number(value, 'f', decimals);
            number.replace(u'.', separator);
            fitted = number + rest;
            if (fitted.size() <= ancho)
                return fitted;
        }
    }
    // What stands after the number (the unit) gives way before any integer digit does.
    static const QRegularExpression integer(QStringLiteral("^-?\\d+"));
    // Counts the sign and integer digits, the part that must survive even beyond the width, since
    // a cut there would print a different amount.
    const qsizetype digits = std::max<qsizetype>(integer.match(fitted).capturedLength(), 0);
    return fitted.left(std::max<qsizetype>(ancho, digits));
}

// The parameters are taken by value because the switch blanks those the line must not repeat. With
// all columns fitting, the result is 89 characters: 77 of columns... and 12 of gaps and margins.
QString ArmarLineaArticulo(QString orden, QString ncm, QString descripcion, QString cantidad,
                           QString valor, qint16 tipo, bool ultima) {
    try {
        // Number and NCM appear only on the line that opens a group, quantity and value only on
        // the last line of an article. Kinds 3 and 4 need no test of `ultima`: the next line has
        // another NCM or does not exist, so the article ends there.
        switch (tipo) {
            case 1:
                if (!ultima)
                    cantidad.clear(), valor.clear();
                break;
            case 2:
                orden.clear(), ncm.clear();
                if (!ultima)
                    cantidad.clear(), valor.clear();
                break;
            case 3:
                orden.clear(), ncm.clear();
                break;
            default:
                break;
        }
        return QString(2, u' ') + columnaTexto(orden, kOrden) + QString(4, u' ') +
               columnaTexto(ncm, kNcm) + QString(4, u' ') +
               columnaTexto(descripcion, kDescripcion) + QString(3, u' ') +
               columnaNumero(cantidad, kCantidad) + QString(3, u' ') +
               columnaNumero(valor, kValor) + u' ';
    } catch (const vb::Error& e) {
        ui::MsgBox(e.description() + vb::vbCrLf + QString::number(e.number()), ui::vbOKOnly);
        return QString();
    }
}

QStringList DividirLinea(const QString& linea, qint32 ancho) {
    // 11 is Visual Basic's "Division by zero", which the count of pieces below would otherwise run
    // into.
    if (ancho <= 0)
        throw vb::Error::standard(11);
    if (linea.size() <= ancho)
        return {linea};
    QStringList pieces;
    // Rounds up: 70 characters at width 32 give (70 + 31) / 32 = 3 pieces, of 32, 32 and 6.
    const qsizetype count = (linea.size() + ancho - 1) / ancho;
    for (qsizetype i = 0; i < count; ++i)
        pieces << linea.mid(i * ancho, ancho);
    return pieces;
}

// Breaks at blanks where DividirLinea cuts at fixed places. For "uno dos tres" at width 7, the
// blank at index 7 counts, giving "uno dos" and "tres". A width below 1 is raised to 1 so that
// every pass shortens the rest.
QStringList partirEnPalabras(const QString& texto, int ancho) {
    ancho = std::max(ancho, 1);
    QStringList lines;
    QString rest = texto;
    while (rest.size() > ancho) {
        // The last blank that leaves the line within the width; the blank itself goes.
        const qsizetype blank = rest.lastIndexOf(u' ', ancho);
        // A blank at index 0 is no break point, as it would yield an empty line.
        if (blank > 0) {
            lines << rest.left(blank);
            rest = rest.mid(blank + 1);
            continue;
        }
        // A word wider than the line: cut at the last character boundary that fits, or after
        // its first character when even that one is wider.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rest);
        finder.setPosition(ancho);
        if (!finder.isAtBoundary())
            finder.toPreviousBoundary();
        qsizetype cut = finder.position();
        if (cut <= 0) {
            finder.toStart();
            cut = finder.toNextBoundary();
        }
        lines << rest.left(cut);
        rest = rest.mid(cut);
    }
    lines << rest;
    return lines;
}

// Line breaks in the text are kept and each piece is cut on its own. Empty text still gives one
// empty line; without it the article would have no printed line to carry its NCM and amounts.
QStringList DividirTexto(const QString& texto, qint32 ancho) {
    if (texto.isEmpty())
        return {QString()};
    QStringList lines;
    const QStringList pieces = texto.split(vb::vbCrLf);
    for (const QString& piece : pieces)
        lines << DividirLinea(piece, ancho);
    return lines;
}

// Uses the same query and NCM comparison as CargarGrillaArticulos, so the printed group numbers
// agree with those in the grid.
void Getarticulos(qint32 LineasxPag, qint32 AnchoDesc) {
    try {
        const Object rs =
            consulta(module().gDbPlanillas,
                     QStringLiteral("SELECT DISTINCT * FROM Articulos WHERE IdCeo = ? "
                                    "ORDER BY NCM"),
                     {module().gIdCeo});
        if (rs.isNothing())
            return;
        QVector<ArticuloImpresion> articles;
        int counter = 0;
        QString previous;
        while (!fin(rs)) {
            ArticuloImpresion a;
            a.Ncm = columna(rs, QStringLiteral("NCM"));
            if (a.Ncm != previous) {
                ++counter;
                previous = a.Ncm;
            }
            a.Orden = QString::number(counter);
            a.Lineas = DividirTexto(columna(rs, QStringLiteral("DenoMerc")), AnchoDesc);
            a.Cantidad = vb::CStr(numero(rs, QStringLiteral("PesoCant")));
            a.Unidad = columna(rs, QStringLiteral("Unidad"));
            a.Valor = vb::CStr(numero(rs, QStringLiteral("ValorFobUsd")));
            articles << a;
            siguiente(rs);
        }
        // Guards both the narrowing to qint16 and the division by LineasxPag in
        // GenerarPaginadoArticulos.
        if (LineasxPag < 1 || LineasxPag > 32767)
            throw vb::Error::standard(6);
        GenerarPaginadoArticulos(GenerarListadoGeneralArticulos(articles), qint16(LineasxPag));
    } catch (const vb::Error& e) {
        ui::MsgBox(e.source() + vb::vbCrLf + QString::number(e.number()) +
                       QStringLiteral(" - seccion [Getarticulos]"),
                   ui::vbCritical);
    }
}

}  // namespace caldoria
