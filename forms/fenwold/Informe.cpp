/*
 * Builds the estimate as one HTML page from numbered resource fragments, writes it to disk and
 * hands it to the preview object. The order of calls is the order on the page: encabezado starts
 * it afresh, the other parts append, and totales adds the closing fragment. After that escribir
 * must run before mostrar, which passes on the file path set there. The export and import pages
 * share the code and differ in fragment numbers and in a few placeholders.
 */
#include "fenwold/Informe.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "fenwold/Global.h"
#include "paths/Paths.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Format.h"
#include "vb/VbError.h"

namespace fenwold {

namespace {

QString replaced(QString text, const QString& placeholder, const QString& value) {
    return text.replace(placeholder, value, Qt::CaseSensitive);
}

}  // namespace

Informe::Informe(Tipo tipo) : tipo_(tipo) {}

QString Informe::fragmento(int id) {
    QFile file(QStringLiteral(":/fenwold/%1.htm").arg(id));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(326, QStringLiteral("No se encuentra el recurso %1").arg(id));
    // Reads each byte as one character, the counterpart of toLatin1 in escribir, so the fragments'
    // accented letters come out unchanged.
    return QString::fromLatin1(file.readAll());
}

QString Informe::escapar(const QString& value) {
    QString out;
    out.reserve(value.size());
    // Works on whole code points and not UTF-16 units, so a character outside the basic plane
    // gives one reference: U+1F600 becomes "&#128512;" and not two surrogate halves.
    for (const char32_t c : value.toUcs4()) {
        switch (c) {
            case U'&':
                out += QLatin1String("&amp;");
                break;
            case U'<':
                out += QLatin1String("&lt;");
                break;
            case U'>':
                out += QLatin1String("&gt;");
                break;
            case U'"':
                out += QLatin1String("&quot;");
                break;
            default:
                // Characters up to 0xFF exist in Latin-1 and stay as they are, such as "é"; the
                // euro sign, U+20AC, becomes "&#8364;", since toLatin1 could not keep it.
                if (c > 0xFF)
                    out += QStringLiteral("&#%1;").arg(static_cast<quint32>(c));
                else
                    out += QChar(static_cast<char16_t>(c));
        }
    }
    return out;
}

void Informe::encabezado(const QString& despachante, const QString& cliente, const QString& desde,
                         const QString& hasta, const QString& peso) {
    QString head = fragmento(tipo_ == Exportacion ? 101 : 104);
    // Both dates are checked before pagina_ is touched, so a bad date raises a type mismatch and
    // leaves the page as it was.
    if (!vb::IsDate(desde) || !vb::IsDate(hasta))
        throw vb::Error::standard(vb::kTypeMismatch);
    const qint64 dias = diasEntre(vb::CDate(desde), vb::CDate(hasta));
    if (tipo_ == Exportacion)
        head = replaced(head, QStringLiteral("#despachante#"), escapar(despachante));
    head = replaced(head, QStringLiteral("#nombrecliente#"), escapar(cliente));
    head = replaced(head, QStringLiteral("#fechaentrada#"), escapar(desde));
    head = replaced(head, QStringLiteral("#fechasalida#"), escapar(hasta));
    head = replaced(head, QStringLiteral("#dias#"), QString::number(dias));
    head = replaced(head, QStringLiteral("#pesobruto#"), escapar(peso));
    // Assigned, not appended: whatever an earlier page held is dropped here.
    pagina_ = head;
}

void Informe::tipoMercaderia(const QString& info) {
    pagina_ += replaced(fragmento(105), QStringLiteral("#info#"), escapar(info));
}

void Informe::inicioConceptos() {
    pagina_ += fragmento(106);
}

void Informe::fila(const QString& texto, const QString& valor) {
    QString row = fragmento(tipo_ == Exportacion ? 102 : 107);
    row = replaced(row, QStringLiteral("#concepto#"), escapar(texto));
    row = replaced(row, QStringLiteral("#valor#"), escapar(valor));
    pagina_ += row;
}

void Informe::concepto(const QString& texto, double valor) {
    // An amount of 0 or less gets no row. A row without an amount, such as the heading in
    // especiales, has to call fila directly.
    if (valor > 0)
        fila(texto, importe(valor));
}

void Informe::especiales() {
    const ModuleState& s = state();
    // The same test that concepto applies to each amount, so the heading appears exactly when at
    // least one row follows it.
    if (s.gValijaFuneraria > 0 || s.gPrensaExtranjera > 0 || s.gInfoEconomica > 0 ||
        s.gFolletosRevistas > 0)
        fila(QStringLiteral("Mercaderias de Tratamiento especial"), QString());
    concepto(QStringLiteral("Valija Dip. / Féret. y Urnas Fune."), s.gValijaFuneraria);
    concepto(QStringLiteral("Prensa Extranjera"), s.gPrensaExtranjera);
    concepto(QStringLiteral("Información Económica"), s.gInfoEconomica);
    concepto(QStringLiteral("Folletos y Revistas"), s.gFolletosRevistas);
}

void Informe::totales(const QString& totalIva, const QString& total,
                      const QString& totalIngBrutos) {
    QString end = fragmento(tipo_ == Exportacion ? 103 : 108);
    // The import page drops the estimated IVA, label and placeholder alike. The label is found by
    // its exact text, so rewording it in the fragment would leave it on the page.
    if (tipo_ == Importacion) {
        end = replaced(end, QStringLiteral("IVA Estimado"), QString());
        end = replaced(end, QStringLiteral("#totalivaest#"), QString());
        end = replaced(end, QStringLiteral("#totalingbru#"), escapar(totalIngBrutos));
    }
    end = replaced(end, QStringLiteral("#%#"), vb::CStr(state().gPorcentajeIVA));
    end = replaced(end, QStringLiteral("#totaliva#"), escapar(totalIva));
    // The closing mark keeps this placeholder apart from "#totaliva#", so the order of these
    // replacements does not matter.
    end = replaced(end, QStringLiteral("#total#"), escapar(total));
    pagina_ += end;
}

QString Informe::carpeta() {
    // Per user, in the data tree: the folder of the plugin may not be writable.
    const QString folder =
        paths::join(paths::ownFolder(QStringLiteral("Fenwold")), QStringLiteral("tmp"));
    // Creates missing parent folders too and accepts an existing one. Its result is not tested
    // here; without the folder, the open in escribir fails and raises error 75.
    QDir().mkpath(folder);
    return folder;
}

void Informe::escribir() {
    archivo_ = paths::join(carpeta(), tipo_ == Exportacion ? QStringLiteral("prvexpo.htm")
                                                           : QStringLiteral("prvimpo.htm"));
    // QSaveFile refuses to open over an existing read-only file, so write permission is added
    // first. On the first run there is no file and the call changes nothing.
    QFile::setPermissions(archivo_, QFile::permissions(archivo_) | QFileDevice::WriteUser);
    QSaveFile file(archivo_);
    // Every value went in escaped, so the page is Latin-1 throughout.
    const QByteArray bytes = pagina_.toLatin1();
    // The bytes go to a temporary file that replaces the page only at commit, which is reached
    // only after a complete write; a failure before it leaves the previous page intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw vb::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"),
                        QDir::toNativeSeparators(archivo_));
}

void Informe::mostrar(const automation::Object& preview, const QString& nombre,
                      const QString& mail) {
    // All properties are set before MostrarPreliminar. The preview gets the page twice, as the
    // path of the written file and as the HTML text for the message.
    preview.let(QStringLiteral("ArchivoPreliminar"), archivo_);
    preview.let(QStringLiteral("MensajeHTML"), pagina_);
    preview.let(QStringLiteral("Asunto"),
                QStringLiteral("Presupuesto Fenwold ") +
                    vb::formatDate(vb::Now(), QStringLiteral("dd/mm/yyyy")));
    preview.let(QStringLiteral("Nombre_Para"), nombre);
    preview.let(QStringLiteral("Mail_Para"), mail);
    preview.call(QStringLiteral("MostrarPreliminar"));
}

}  // namespace fenwold
