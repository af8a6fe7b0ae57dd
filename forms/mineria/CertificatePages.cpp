/*
 * Works out each page from its number and the lines of TextoCertificado, so no page is stored. A
 * step checks the box and the configuration, recounts the pages, moves PaginaActual by at most one
 * and redraws. MostrarPagina shows the shared PaginaActual and TotalPaginas as they stand, so a
 * caller using it directly must have set both.
 */
#include "mineria/CertificatePages.h"

#include <QLineEdit>
#include <QStringList>

#include "mineria/Mod_Main.h"
#include "ui/MultiLineBox.h"
#include "vb/Constants.h"

namespace mineria {

namespace {

qint32 lineCount() {
    // Entry 0 is a filler, so a list of five entries holds four lines.
    return qint32(module().TextoCertificado.size() - 1);
}

// Both steps: nothing while the box is disabled, a message for an unusable configuration,
// then the recount, the step and the view.
void paso(const PageView& view, int step) {
    if (!CuadroPaginaHabilitado(view.Txt_EdicionDePagina))
        return;
    if (!configuracionValida())
        return;
    ModuleState& m = module();
    // Recounted before the limits are tested, since the text or Lineas may have changed since the
    // last step.
    m.TotalPaginas = contarPaginas(lineCount());
    if (step > 0 && m.PaginaActual < m.TotalPaginas)
        ++m.PaginaActual;
    else if (step < 0 && m.PaginaActual > 1)
        --m.PaginaActual;
    MostrarPagina(view);
}

}  // namespace

qint32 contarPaginas(qint32 lines) {
    const qint32 per = module().Lineas;
    if (per < 1)
        return 0;
    // Rounds up: 45 lines at 20 a page make two full pages and one of 5 lines, so 3; no lines make
    // 0 pages.
    return lines / per + (lines % per > 0 ? 1 : 0);
}

udtRangoPagina RangoDePagina(qint32 pagina) {
    const qint32 per = module().Lineas;
    const qint32 n = lineCount();
    udtRangoPagina r;
    r.Pagina = pagina;
    if (pagina == 1) {
        r.Desde = 1;
        r.Hasta = n < per ? n : per;
    } else {
        // With 45 lines at 20 a page, page 3 runs from 41 to 60, cut to 45. Page 4 would run from
        // 61 to 45, which is empty.
        r.Desde = (pagina - 1) * per + 1;
        r.Hasta = pagina * per;
        if (r.Hasta > n)
            r.Hasta = n;
    }
    return r;
}

void PaginaSiguiente(const PageView& view) {
    paso(view, +1);
}

void PaginaAnterior(const PageView& view) {
    paso(view, -1);
}

void MostrarPagina(const PageView& view) {
    const ModuleState& m = module();
    const udtRangoPagina r = RangoDePagina(m.PaginaActual);
    QStringList lines;
    // Page 0 at 20 lines gives a start of -19; starting at 1 keeps the index within the list and
    // skips the filler.
    for (qint32 i = qMax<qint32>(r.Desde, 1); i <= r.Hasta; ++i)
        lines << m.TextoCertificado.at(i);
    if (view.Txt_EdicionDePagina)
        view.Txt_EdicionDePagina->setText(lines.join(vb::vbCrLf));
    if (view.Txt_PaginaActual)
        view.Txt_PaginaActual->setText(QString::number(m.PaginaActual));
    if (view.Txt_TotalPaginas)
        view.Txt_TotalPaginas->setText(QString::number(m.TotalPaginas));
}

bool BloquearCuadroPagina(ui::MultiLineBox* box, bool bloquear) {
    if (!box)
        return false;
    box->setEnabled(!bloquear);
    // Read back from the box, because a box within a disabled parent stays disabled even after
    // being enabled itself.
    return box->isEnabled();
}

bool CuadroPaginaHabilitado(const ui::MultiLineBox* box) {
    return box && box->isEnabled();
}

}  // namespace mineria
