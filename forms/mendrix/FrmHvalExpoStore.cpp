// The two stores of the export sheet: the operation's row of HVALEXP with its parties from the
// host (linked) and section "EXPO" of "datos.ini" in INIPath (stand-alone).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "automation/CreateObject.h"
#include "formkit/ClCntrl.h"
#include "formkit/ComponentContext.h"
#include "formkit/HostSettings.h"
#include "formkit/RecordFields.h"
#include "formkit/basGlobal.h"
#include "ini/Ini.h"
#include "mendrix/FrmHvalExpo.h"
#include "mendrix/Mod_Main.h"
#include "ui/CheckBox.h"
#include "ui/Cursor.h"
#include "ui/MsgBox.h"
#include "vb/Constants.h"
#include "vb/VbError.h"

namespace mendrix {

using automation::Object;

namespace {

const QString kExpo = QStringLiteral("EXPO");

// Keeps the hourglass up for the life of a local variable, so every return and every exception out
// of the read and save methods below puts the pointer back. It restores the default pointer, not
// the one that was showing before.
struct ExpoHourglass {
    ExpoHourglass() { ui::setScreenMousePointer(ui::vbHourglass); }
    ~ExpoHourglass() { ui::setScreenMousePointer(ui::vbDefault); }
};

// One field of the sheet as both stores keep it: its key (the HVALEXP column), its control,
// and whether the linked save writes it.
struct ExpoField {
    const char* key;
    QWidget* control;
    bool inTable;
};

// Both stores and both change checks walk this one list, so a text, check or list box added here
// is read, remembered and saved with no further code. A row marked true needs a column of that
// name in HVALEXP. The five marked false are filled from caratula, clientes and vendedor in linked
// mode and are written only stand-alone.
QList<ExpoField> expoFields(const FrmHvalExpo& w) {
    return {{"NIVEL01", w.CboNivel_1, true},
            {"NROFC02", w.TxtNumeroFechaFactura_2, true},
            {"EMITD02", w.TxtEmitida_2, true},
            {"PROCO02", w.Cbo_2, true},
            {"CONSU04", w.Cbo_3, true},
            {"RESOL04", w.TxtResol_4, true},
            {"CORRESP", w.TxtCorresponde, true},
            {"NROFE06", w.TxtNumFechVent_6, true},
            {"CONFI06", w.TxtConfirm_6, true},
            {"FINBK06", w.ChK_6, true},
            {"RESOL07", w.TxtNroFecha_7, true},
            {"EMBES08", w.Chk01_8, true},
            {"DISPO08", w.TxtDisp_8, true},
            {"EMBAR08", w.Ch02_8, true},
            {"FECIN08", w.TxtFechaIni_8, true},
            {"FECES08", w.TxtFechafinestimada_8, true},
            {"PRECA09", w.Cbo9a, true},
            {"PRECB09", w.Cbo9b, true},
            {"PRECA10", w.Cbo10a, true},
            {"PRECB10", w.Cbo10b, true},
            {"PRECC10", w.Cbo10c, true},
            {"PRECD10", w.Cbo10d, true},
            {"PRECE10", w.Cbo10e, true},
            {"PRECF10", w.Cbo10f, true},
            {"PRECG10", w.Cbo10g, true},
            {"COMEXT", w.TxtComExt, true},
            {"LUGFEC", w.TxtLF, true},
            {"idcondiciondeventa", w.LbCondicion_3, false},
            {"cliNombre", w.LbCliente_1, false},
            {"CliDomicilio", w.LbDomicilio_1, false},
            {"VenNombre", w.LbVendedor_5, false},
            {"VenDomicilio", w.LbDomicilio_5, false}};
}

// Goes by the object name given to the control, not by the member that points to it, so renaming
// one of these lists changes the form in which its answer is stored.
bool isAnswer(const QWidget* control) {
    return control->objectName().startsWith(QLatin1String("Cbo9")) ||
           control->objectName().startsWith(QLatin1String("Cbo10"));
}

// The value a field is kept as: texts as typed, check boxes "S"/"N" ("" for a greyed one in the
// table), the answers of boxes 9 and 10 by their first letter, the other lists by their text
// (stand-alone) or first letter (linked).
QString expoValue(const QWidget* control, bool linked) {
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        const int value = ui::checkValue(check);
        if (linked)
            return lf_SiNo(value, 1);
        // Only a full check counts as yes: a greyed box is kept as "N" stand-alone, where the
        // table would get an empty text.
        return value == ui::vbChecked ? QStringLiteral("S") : QStringLiteral("N");
    }
    // Whatever is neither a line edit nor a check box must be a combo box, since this cast is not
    // tested. A new kind of control needs its own branch above.
    const QString text = qobject_cast<const QComboBox*>(control)->currentText();
    return linked || isAnswer(control) ? lf_SiNo(text, 0) : text;
}

void expoFailed(const vb::Error& e, const QString& place) {
    ui::MsgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral(" (") +
                   e.description() + QStringLiteral("),") + vb::vbCrLf + QStringLiteral("en ") +
                   place + u',' + vb::vbCrLf + QStringLiteral("de Formulario FrmHvalExpo,") +
                   vb::vbCrLf + QStringLiteral("Linea:0"),
               ui::vbExclamation);
}

// Opens a database of the sheet's own when the host lends none. The mode and the connection string
// have to be in place before Conectar, and the result is returned unchecked, so callers test
// conectado() before the first query.
Object ownReadOnly(const QString& path) {
    Object db = automation::CreateObject(forms::kDatabaseAccessId);
    db.let(QStringLiteral("ModoConexion"), automation::Arg(qint16(1)));
    db.let(QStringLiteral("CadenaConexion"), forms::jetConnectionString(path));
    db.call(QStringLiteral("Conectar"));
    return db;
}

}  // namespace

// Gives the stand-alone form of the whole sheet, fields first and then the 15 lines. recordarExpo
// and the save both use it, so remembered and present texts are built the same way and an
// untouched field compares equal.
QList<QPair<QString, QString>> FrmHvalExpo::valoresExpo() const {
    QList<QPair<QString, QString>> values;
    for (const ExpoField& f : expoFields(*this))
        values.append({QString::fromLatin1(f.key), expoValue(f.control, false)});
    const QStringList& lines = module().gv_OtrosElementos;
    for (int i = 1; i <= 15; ++i) {
        QVariant line = lines.at(i);
        values.append({QStringLiteral("OE%1").arg(i, 2, 10, QChar(u'0')), forms::gf_NULLex(line)});
    }
    return values;
}

// The file's texts as the load found them tell a later change by another station.
void FrmHvalExpo::recordarExpo() {
    const QString file = iniDatos();
    // Keys are matched without regard to case. One that is missing from the section is remembered
    // with an empty stored text, and saveIni writes such a key even when its box was not touched.
    QStringList present;
    for (const QString& key : ini::readKeys(file, kExpo))
        present << key.toLower();
    cargado_.clear();
    for (const auto& [key, shown] : valoresExpo())
        cargado_.remember(
            key, present.contains(key.toLower()) ? forms::gf_LeerINI(kExpo, key, file) : QString(),
            shown);
}

void FrmHvalExpo::lp_LEERDATOSNOVINCULADOS() {
    ExpoHourglass hourglass;
    const QString file = iniDatos();
    for (const ExpoField& f : expoFields(*this)) {
        const QString value = forms::gf_LeerINI(kExpo, QString::fromLatin1(f.key), file);
        if (auto* box = qobject_cast<QLineEdit*>(f.control))
            box->setText(value);
        else if (auto* check = qobject_cast<QCheckBox*>(f.control))
            check->setChecked(value == QLatin1String("S"));
        else if (forms::ClCntrl* helper = helperOf(qobject_cast<QComboBox*>(f.control)))
            helper->BuscarCBO(value);
    }
    QStringList& lines = module().gv_OtrosElementos;
    for (int i = 1; i <= 15; ++i) {
        QVariant value =
            forms::gf_LeerINI(kExpo, QStringLiteral("OE%1").arg(i, 2, 10, QChar(u'0')), file);
        lines[i] = forms::gf_NULLex(value);
    }
    // Has to come last, because it records what the controls show once filled. Taken earlier,
    // untouched fields would count as changed at the next save, which would then be refused if
    // another station had altered one of them.
    recordarExpo();
}

// Returns true only when saveIni has gone through the whole sheet. A conflict is found before the
// first write, so a refusal leaves the file as it was. A failed write throws instead, and the keys
// written before it stay written.
bool FrmHvalExpo::lp_GUARDARDATOSNOVINCULADOS() {
    ExpoHourglass hourglass;
    const QString file = iniDatos();
    try {
        QStringList& lines = module().gv_OtrosElementos;
        for (int i = 1; i <= 15; ++i) {
            QVariant line = lines.at(i);
            lines[i] = forms::gf_NULLex(line);
        }
        if (cargado_.saveIni(file, kExpo, valoresExpo()) ==
            LoadedValues::Outcome::ChangedElsewhere) {
            forms::warnChangedElsewhere();
            return false;
        }
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                       vb::vbCrLf + vb::vbCrLf +
                       QStringLiteral("Sección [HValExpo.lp_GUARDARDATOSNOVINCULADOS]"),
                   ui::vbCritical);
        return false;
    }
}

// Fills the sheet in a fixed order: the HVALEXP row, then the caratula row that holds the keys of
// the two parties, then the parties themselves. A failure shows a message and leaves early.
void FrmHvalExpo::lp_LEERDATOSVINCULADOS() {
    ExpoHourglass hourglass;
    ModuleState& m = module();
    // Cleared first and set again only as the last step of the try block, so an early return or an
    // error on the way blocks lp_GUARDARDATOSVINCULADOS for this sheet.
    lecturaCompleta_ = false;
    const Object& sys = m.coneccionSYS;
    if (sys.isNothing()) {
        ui::MsgBox(
            QStringLiteral("Error en establecer conexión con Bases de Datos no se establecio "
                           "conexion externa."),
            ui::vbCritical);
        return;
    }
    if (!conectado(sys)) {
        ui::MsgBox(QStringLiteral(
                       "Error en establecer conexión con Bases de Datos [CORVANE.SYSTABLAS.DBA]."),
                   ui::vbCritical);
        return;
    }
    try {
        sys.let(QStringLiteral("RsDesconectado"), true);
        const QString select = QStringLiteral("SELECT * FROM HVALEXP WHERE interno = ?");
        Object row = consulta(sys, select, {m.NROInte});
        if (row.isNothing()) {
            ui::MsgBox(QStringLiteral("No hay Hoja de Valor relacionada con este INTERNO.") +
                           vb::vbCrLf + vb::vbCrLf +
                           QStringLiteral("Se procedera a crear y relacionar una Hoja de Valor"),
                       ui::vbInformation);
            // The new row carries just its key, and it is read again so that the code below has
            // one path for old and new rows alike. It stays in the table even if the user then
            // leaves without saving.
            ejecutar(sys, QStringLiteral("INSERT INTO HVALEXP (INTERNO) VALUES (?)"), {m.NROInte});
            row = consulta(sys, select, {m.NROInte});
        }
        if (row.isNothing())
            throw vb::Error::standard(3021);
        for (const ExpoField& f : expoFields(*this)) {
            if (!f.inTable)
                continue;
            QVariant stored = campo(row, QString::fromLatin1(f.key));
            const QString value = forms::gf_NULLex(stored);
            if (auto* box = qobject_cast<QLineEdit*>(f.control))
                box->setText(value);
            else if (auto* check = qobject_cast<QCheckBox*>(f.control))
                check->setChecked(value == QLatin1String("S"));
            else if (forms::ClCntrl* helper = helperOf(qobject_cast<QComboBox*>(f.control)))
                helper->BuscarCBO(value);
        }

        // Own connections are opened when the host supplied neither of the two. The conectado()
        // tests below depend on this flag because they cover just the connections opened here.
        const bool ownParties = m.coneccionINT.isNothing() && m.coneccionPER.isNothing();
        Object fase = ownParties ? ownReadOnly(m.ubicacion + QStringLiteral("DB\\INTERNOS.MDB"))
                                 : m.coneccionINT;
        if (ownParties && !conectado(fase)) {
            ui::MsgBox(
                QStringLiteral(
                    "Error en establecer conexión con Bases de Datos [CORVANE.INTERNOS.DBA]."),
                ui::vbCritical);
            return;
        }
        fase.let(QStringLiteral("RsDesconectado"), true);
        QString cuit, vendedor;
        const Object caratula = consulta(
            fase,
            QStringLiteral("SELECT cuitcliente, idvendedor, idcondiciondeventa FROM caratula "
                           "WHERE interno = ?"),
            {m.NROInte});
        if (!caratula.isNothing()) {
            QVariant v = campo(caratula, QStringLiteral("cuitcliente"));
            cuit = forms::gf_NULLex(v);
            v = campo(caratula, QStringLiteral("idvendedor"));
            vendedor = forms::gf_NULLex(v);
            v = campo(caratula, QStringLiteral("idcondiciondeventa"));
            LbCondicion_3->setText(forms::gf_NULLex(v));
        }
        // Remembers the column's raw text beside what the control shows, in the form the save will
        // compare. A Null column whose list shows "N" is kept as stored "" and shown "N"; if the
        // user leaves it alone, saveRow fills in the "N" only while the column is still empty.
        cargado_.clear();
        for (const ExpoField& f : expoFields(*this))
            if (f.inTable) {
                const QVariant stored = campo(row, QString::fromLatin1(f.key));
                cargado_.remember(QString::fromLatin1(f.key),
                                  stored.isNull() ? QString() : stored.toString(),
                                  expoValue(f.control, true));
            }
        fase.reset();
        fase = ownParties ? ownReadOnly(forms::hostPersonalDatabase()) : m.coneccionPER;
        if (ownParties && !conectado(fase)) {
            ui::MsgBox(
                QStringLiteral(
                    "Error en establecer conexión con Bases de Datos [CORVANE.PERSONAL.DBA]."),
                ui::vbCritical);
            return;
        }
        fase.let(QStringLiteral("RsDesconectado"), true);
        // Captures fase by reference and so queries the database that variable holds at the time
        // of the call: it must run after the switch to the personal database. When no row matches,
        // the two boxes keep their texts.
        const auto party = [&](const QString& sql, const QString& key, QLineEdit* name,
                               QLineEdit* address) {
            const Object rs = consulta(fase, sql, {key});
            if (rs.isNothing())
                return;
            QVariant v = campo(rs, QStringLiteral("Nombre"));
            name->setText(forms::gf_NULLex(v));
            v = campo(rs, QStringLiteral("Domicilio"));
            address->setText(forms::gf_NULLex(v));
        };
        party(QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"), cuit, LbCliente_1,
              LbDomicilio_1);
        party(QStringLiteral("SELECT * FROM vendedor WHERE codigo = ?"), vendedor, LbVendedor_5,
              LbDomicilio_5);
        lecturaCompleta_ = true;
    } catch (const vb::Error& e) {
        expoFailed(e, QStringLiteral("lp_LEERDATOSVINCULADOS"));
    }
}

bool FrmHvalExpo::lp_GUARDARDATOSVINCULADOS() {
    ExpoHourglass hourglass;
    // A sheet that did not read its row holds start values: writing it would blank the row.
    if (!lecturaCompleta_)
        return false;
    const Object& sys = module().coneccionSYS;
    try {
        if (!conectado(sys)) {
            ui::MsgBox(QStringLiteral("Error en establecer conexión con Bases de Datos "
                                      "[CORVANE.SYSTABLAS.DBA].") +
                           vb::vbCrLf + QStringLiteral("L:0"),
                       ui::vbCritical);
            return false;
        }
        // Must cover the same fields in the same linked form as the snapshot taken by the read; a
        // difference in form would make untouched columns count as changed.
        QList<QPair<QString, QVariant>> now;
        for (const ExpoField& f : expoFields(*this))
            if (f.inTable)
                now.append({QString::fromLatin1(f.key), expoValue(f.control, true)});
        // saveRow sends one UPDATE guarded by the loaded values of the changed columns, so either
        // all of them are written or none. If CONFI06 was loaded as "10", now reads "12" and
        // another station has stored "11", the guard fails and ChangedElsewhere comes back.
        switch (cargado_.saveRow(sys, QStringLiteral("HVALEXP"), QStringLiteral("interno"),
                                 module().NROInte, now)) {
            case LoadedValues::Outcome::Saved:
                break;
            case LoadedValues::Outcome::ChangedElsewhere:
                forms::warnChangedElsewhere();
                return false;
            // The row with this interno no longer exists. It is not created again here; only the
            // read inserts one.
            case LoadedValues::Outcome::Gone:
                ui::MsgBox(QStringLiteral("No se puede actualizar los datos.") + vb::vbCrLf +
                               QStringLiteral("L:0"),
                           ui::vbCritical);
                return false;
        }
        return true;
    } catch (const vb::Error& e) {
        ui::MsgBox(QString::number(e.number()) + QStringLiteral("/") + e.description() +
                       vb::vbCrLf + vb::vbCrLf +
                       QStringLiteral("Sección [HValExpo.lp_GUARDARDATOSVINCULADOS] #### - {") +
                       e.source() + QStringLiteral("}L:0"),
                   ui::vbCritical);
        return false;
    }
}

}  // namespace mendrix
