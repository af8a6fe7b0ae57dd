// The two stores of the import sheet: the host operation's row of table hval (linked) and
// section "IMPO" of "datos.ini" in INIPath (stand-alone).
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "formkit/RecordFields.h"
#include "formkit/basGlobal.h"
#include "ini/Ini.h"
#include "mendrix/FrmHVal.h"
#include "mendrix/Mod_Main.h"
#include "settings/Settings.h"
#include "ui/Cursor.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineBox.h"
#include "vb/Constants.h"
#include "vb/Conversions.h"
#include "vb/Format.h"
#include "vb/Null.h"
#include "vb/VbError.h"

namespace mendrix {

using automation::Object;

namespace {

// The INI section that the stand-alone load, the save and the remembered values all use; it has to
// be the same for the three.
const QString kImpo = QStringLiteral("IMPO");

// Shows the error and returns normally, so each caller settles its own outcome after it: the saves
// return false, and the linked load leaves lecturaCompleta_ at false.
void storeFailed(const vb::Error& e, const QString& section) {
    ui::MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description() + vb::vbCrLf +
                   vb::vbCrLf + section,
               ui::vbCritical);
}

// The arrow comes back on every way out of a load or save.
struct HourglassWhile {
    // Made as the first local of a load or save, so it is destroyed after the others, on an early
    // return or a caught error too.
    HourglassWhile() { ui::setScreenMousePointer(ui::vbHourglass); }
    ~HourglassWhile() { ui::setScreenMousePointer(ui::vbDefault); }
};

// Works on a copy, because the helper takes a variable and the caller's value is const.
QString storeText(const QVariant& value) {
    QVariant v = value;
    return forms::gf_NULLex(v);
}

// An amount of the host has to exist: a null or absent one throws error 94, which ends the load
// and with it bars a later save. A present one is shown with two decimals, 5 as 05.00.
QString montoHost(const QVariant& value) {
    if (vb::isNull(value) || !value.isValid())
        throw vb::Error::standard(94);
    return vb::Format(value, QStringLiteral("00.00"));
}

// An S/N answer of the host row: the item of that text, "N" for a combo left without one.
void elegirRespuesta(QComboBox* combo, const QString& value) {
    // An unanswered column leaves the combo alone; the load fills in N afterwards for those still
    // without a choice.
    if (value.isEmpty())
        return;
    // The match is exact and minds case, so a stored "s" does not find the item "S" and ends the
    // load with error 383.
    const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw vb::Error::standard(383);
    combo->setCurrentIndex(index);
}

void elegirPosicion(QComboBox* combo, const QVariant& value) {
    QVariant v = value;
    const int index = vb::CInt(forms::gf_NUMEROex(v));
    // -1 is a valid position and means no selection. A combo of five items takes -1 to 4; anything
    // else throws error 380 and ends the load.
    if (index < -1 || index >= combo->count())
        throw vb::Error::standard(380);
    combo->setCurrentIndex(index);
}

// Codes 1 to 4 follow the order of the buttons in elegirNivelImportador, which reads them back;
// change one and the other must follow. No button checked gives an empty text.
QString nivelImportador(const FrmHVal& w) {
    if (w.OpUsuario->isChecked())
        return QStringLiteral("1");
    if (w.OpVendedor->isChecked())
        return QStringLiteral("2");
    if (w.OpMayorista->isChecked())
        return QStringLiteral("3");
    if (w.OpMinorista->isChecked())
        return QStringLiteral("4");
    return QString();
}

// The counterpart of elegirNivelVendedor, with codes 1 to 3 in the order of its button array.
QString nivelVendedor(const FrmHVal& w) {
    if (w.OpFabricante->isChecked())
        return QStringLiteral("1");
    if (w.OpProductor->isChecked())
        return QStringLiteral("2");
    if (w.OpRevendedor->isChecked())
        return QStringLiteral("3");
    return QString();
}

void elegirNivelImportador(FrmHVal& w, const QString& code) {
    QRadioButton* const buttons[] = {w.OpUsuario, w.OpVendedor, w.OpMayorista, w.OpMinorista};
    // The digit becomes an array index: "3" gives 2, which is OpMayorista. An empty or longer text
    // gives -1, and a letter such as "A" gives 16; both fall outside the range and leave the
    // buttons as they were.
    const int n = code.size() == 1 ? code.at(0).unicode() - '1' : -1;
    if (n >= 0 && n < 4)
        buttons[n]->setChecked(true);
}

void elegirNivelVendedor(FrmHVal& w, const QString& code) {
    QRadioButton* const buttons[] = {w.OpFabricante, w.OpProductor, w.OpRevendedor};
    // Same reckoning as for the importer but with three buttons, so "4" gives index 3 and checks
    // nothing.
    const int n = code.size() == 1 ? code.at(0).unicode() - '1' : -1;
    if (n >= 0 && n < 3)
        buttons[n]->setChecked(true);
}

// The host row's columns in the order the save writes them, with the sheet's value of each.
struct Columna {
    const char* name;
    // Text for nearly all columns; cod1 and cod2 carry the position of their combo as a number.
    QVariant value;
};

// One list serves the row save, the INI save and the values remembered after a load, so each name
// is both a column of hval and a key of the INI section. The two loads name their columns
// themselves: a new entry here needs a matching line in each of them, or the save would write a
// value that was never read.
QList<Columna> columnasHval(const FrmHVal& w) {
    return {{"1nivel", nivelImportador(w)},
            {"2nivel", nivelVendedor(w)},
            {"3factura", w.TxtFactura->text().trimmed()},
            {"3fecha", w.TxtFecha->text().trimmed()},
            {"3descuentos", w.ChDescuentos->currentText()},
            {"4numero", w.TxtNumero->text().trimmed()},
            {"4fecha", w.Txt4Fecha->text().trimmed()},
            {"4lugar", w.TxtLugar->text().trimmed()},
            {"4revisable", w.ChPreriv->currentText()},
            {"6consulta", w.ChClasif->currentText()},
            {"6res", w.TxtRes->text().trimmed()},
            {"7numero", w.Txt7Numero->text().trimmed()},
            {"7fecha", w.Txt7Fecha->text().trimmed()},
            {"7embarque", w.ChEmb->currentText()},
            {"7disp", w.Txt7Disp->text()},
            {"cod1", qint32(w.CbCod1->currentIndex())},
            {"cod2", qint32(w.CbCod2->currentIndex())},
            {"8a", w.Ch8A->currentText()},
            {"8b", w.Ch8B->currentText()},
            {"8c", w.Ch8C->currentText()},
            {"9a", w.Ch9A->currentText()},
            {"9b", w.Ch9B->currentText()},
            {"10a", w.Ch10A->currentText()},
            {"10b", w.Ch10B->currentText()},
            {"11", w.Txt_p11->Text()},
            {"LFech", w.TxtLFecha->text()},
            {"FReg", w.txtFReg->text()},
            {"LIMPO", w.TxtLImpo->text()},
            {"decl", w.TxtDecl->text()}};
}

// Box 11's line breaks and backslashes written so that its text stays one INI value: nothing
// typed there can end the value or start another key.
QString escapeLines(const QString& text) {
    QString out;
    for (QChar c : text) {
        // The backslash has to be doubled as well. Otherwise a typed backslash followed by n would
        // be stored just like a line break and come back as one.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

// Undoes escapeLines, reading the backslash and the character after it as one pair.
QString unescapeLines(const QString& stored) {
    QString out;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A backslash at the very end has no partner and is kept as it is, which also keeps the
        // read below inside the text.
        if (c != u'\\' || i + 1 == stored.size()) {
            out += c;
            continue;
        }
        // Stepping over the partner here matters for doubled backslashes: in the stored text
        // C:\\new the second one is used up with the first, so the n after it stays a letter and
        // the result is C:\new.
        const QChar next = stored.at(++i);
        // Only r and n stand for line breaks. Any other partner is taken literally, which turns a
        // doubled backslash back into one.
        out += next == u'r' ? QChar(u'\r') : next == u'n' ? QChar(u'\n') : next;
    }
    return out;
}

// The stored text goes through a number and back, so the box can show other text than the file
// holds. recordarImpo therefore hands over both forms.
QString textoMonto(const QString& stored) {
    QVariant value = stored;
    return vb::CStr(forms::gf_VALORex(value, 2));
}

}  // namespace

// Fills the sheet for operation NROInte. Amounts, parties and currency codes come from the host's
// tables, the answers from the operation's row of hval, which is created when it does not exist.
// Controls are filled as the reading goes on, so after a failure the sheet can be partly filled.
void FrmHVal::lp_LEERDATOSVINCULADOS() {
    HourglassWhile hourglass;
    ModuleState& m = module();
    Object internos;
    Object personal;
    Object hojas;
    // Cleared before the first step and set only after the last one, so every early return and
    // every caught error leaves the save blocked, even if an earlier load had succeeded.
    lecturaCompleta_ = false;
    try {
        // Absent objects count as not connected: the sheet opens its own.
        if (!conectado(m.coneccionPER) && !conectado(m.coneccionINT)) {
            internos = conexionInternos();
            if (!conectado(internos)) {
                ui::MsgBox(QStringLiteral("Error en establecer conexión con la Base de datos "
                                          "[CORVANE.INTERNOS.DBA]."),
                           ui::vbCritical);
                return;
            }
            personal = conexionPersonal();
            if (!conectado(personal)) {
                ui::MsgBox(QStringLiteral("Error en establecer conexión con la Base de datos "
                                          "[CORVANE.PERSONAL.DBA]."),
                           ui::vbCritical);
                return;
            }
        } else {
            // The module's connections are borrowed as they are; the resets further down let go of
            // the local references only.
            personal = m.coneccionPER;
            internos = m.coneccionINT;
        }
        internos.let(QStringLiteral("RsDesconectado"), true);
        const Object caratula = consulta(
            internos, QStringLiteral("SELECT * FROM caratula WHERE interno = ?"), {m.NROInte});
        if (caratula.isNothing()) {
            ui::MsgBox(QStringLiteral("No se encontro caratula relaciona al interno."),
                       ui::vbCritical);
            return;
        }
        // The list positions are fixed: 0 for FOB, 1 for CIF, 2 for any other condition, whose
        // text goes to txtCondV. valoresImpo and the stand-alone load count on the same order.
        const QString condicion = storeText(campo(caratula, QStringLiteral("idcondiciondeventa")));
        if (condicion == QLatin1String("FOB")) {
            cboCONDV->setCurrentIndex(0);
        } else if (condicion == QLatin1String("CIF")) {
            cboCONDV->setCurrentIndex(1);
        } else {
            cboCONDV->setCurrentIndex(2);
            txtCondV->setText(condicion);
        }
        personal.let(QStringLiteral("RsDesconectado"), true);
        // Stays false when the client is not found, and then the 41/02 adjustment below is not
        // proposed.
        bool vinculado4102 = false;
        const Object cliente =
            consulta(personal, QStringLiteral("SELECT * FROM clientes WHERE cuit = ?"),
                     {storeText(campo(caratula, QStringLiteral("cuitcliente")))});
        if (!finRs(cliente)) {
            LbImportador->setText(storeText(campo(cliente, QStringLiteral("Nombre"))));
            LbDomicilio->setText(storeText(campo(cliente, QStringLiteral("Domicilio"))));
            QVariant related = campo(cliente, QStringLiteral("AjxVinc_4102"));
            vinculado4102 = forms::gf_VALORex(related, 0) > 0;
        }
        const Object vendedor =
            consulta(personal, QStringLiteral("SELECT * FROM vendedor WHERE codigo = ?"),
                     {storeText(campo(caratula, QStringLiteral("idvendedor")))});
        if (!finRs(vendedor)) {
            LbVendedor->setText(storeText(campo(vendedor, QStringLiteral("Nombre"))));
            Lb2Domiclio->setText(storeText(campo(vendedor, QStringLiteral("Domicilio"))));
        }
        // Kept as it was read, not as text, so that a null can still be told from a 0 in both
        // branches below.
        const QVariant fob = campo(caratula, QStringLiteral("fobdivisas"));
        Object prorrateo = consulta(
            internos, QStringLiteral("SELECT * FROM prorrateo WHERE interno = ?"), {m.NROInte});
        // Without apportionment rows the FOB is the caratula's own, and valoraprorratear may fill
        // the other adjustment. With rows, their values are added to the FOB and that adjustment
        // is left untouched.
        if (prorrateo.isNothing()) {
            QVariant apportion = campo(caratula, QStringLiteral("valoraprorratear"));
            const double v = forms::gf_NUMEROex(apportion);
            // Both conditions are needed: an amount other than 0 and a client marked as related.
            if (v != 0 && vinculado4102) {
                cboCodOtrosAjustes->setCurrentIndex(1);
                txtOtrosAjustes->setText(QStringLiteral("Ajuste por vinculación 41/02"));
                txtOtrosAjustesValor->setText(vb::formatNumber(v, QStringLiteral("00.00")));
            }
            LbFob->setText(montoHost(fob));
        } else {
            double sum = 0;
            // Adds up the rows and then the caratula's FOB: values of 100 and 50.5 with a FOB of
            // 1000 show 1150.50. The step to the next row is what ends the loop.
            while (!finRs(prorrateo)) {
                QVariant value = campo(prorrateo, QStringLiteral("Valor"));
                sum += forms::gf_NUMEROex(value);
                siguienteRs(prorrateo);
            }
            // The same rule as in montoHost, needed here because this branch does its own
            // conversion.
            if (vb::isNull(fob))
                throw vb::Error::standard(94);
            LbFob->setText(vb::formatNumber(sum + vb::CDbl(fob), QStringLiteral("00.00")));
        }
        LbFlete->setText(montoHost(campo(caratula, QStringLiteral("fletedivisas"))));
        txtDIVFOB->setText(storeText(campo(caratula, QStringLiteral("fobcoddivisas"))));
        txtDIVFLE->setText(storeText(campo(caratula, QStringLiteral("fletecoddivisas"))));
        txtDIVSEG->setText(storeText(campo(caratula, QStringLiteral("segurocoddivisas"))));
        // The currency codes belong to the host operation, so in a linked sheet they can be seen
        // but not edited.
        for (QLineEdit* code : {txtDIVFOB, txtDIVFLE, txtDIVSEG})
            code->setEnabled(false);
        LbSeguro->setText(montoHost(campo(caratula, QStringLiteral("segurodivisas"))));
        personal.reset();

        // Reads one concept of the operation from liqcero. A missing row is no failure: it gives
        // "0", so the adjustment box still holds a number when the back is printed.
        const auto concepto = [&](const char* id) {
            const Object rs = consulta(
                internos,
                QStringLiteral("SELECT valor FROM liqcero WHERE idconcepto = ? AND interno = ?"),
                {QString::fromLatin1(id), m.NROInte});
            if (rs.isNothing())
                return QStringLiteral("0");
            QVariant value = campo(rs, QStringLiteral("valor"));
            return vb::formatNumber(forms::gf_NUMEROex(value), QStringLiteral("00.00"));
        };
        LbAjDed->setText(concepto("###ajded"));
        LbAjInc->setText(concepto("###ajinc"));
        internos.reset();

        hojas = conexionSystablas();
        if (!conectado(hojas)) {
            ui::MsgBox(QStringLiteral("Error en establecer conexión con la Base de datos "
                                      "[CORVANE.SYSTABLAS.DBA]."),
                       ui::vbCritical);
            return;
        }
        const QString select = QStringLiteral("SELECT * FROM hval WHERE interno = ?");
        Object hoja = consulta(hojas, select, {m.NROInte});
        // The first time an operation is opened it has no row. One holding only the interno is
        // inserted and read back, so the rest of the load and the later save work on an existing
        // row.
        if (hoja.isNothing()) {
            if (ejecutar(hojas, QStringLiteral("INSERT INTO hval (interno) VALUES (?)"),
                         {m.NROInte}) == 0) {
                ui::MsgBox(QStringLiteral("No se puede vincular, una nueva hoja de valoración"),
                           ui::vbCritical);
                return;
            }
            hoja = consulta(hojas, select, {m.NROInte});
            // The row was inserted a moment ago, so not finding it is an error and not an empty
            // sheet.
            if (hoja.isNothing())
                throw vb::Error::standard(3021);
        }
        // Holds hoja by reference, so it reads from whichever row was fetched last, the old one or
        // the one just inserted.
        const auto text = [&hoja](const char* column) {
            return storeText(campo(hoja, QString::fromLatin1(column)));
        };
        elegirNivelImportador(*this, text("1nivel"));
        elegirNivelVendedor(*this, text("2nivel"));
        TxtFactura->setText(text("3factura"));
        TxtFecha->setText(text("3fecha"));
        elegirItem(ChDescuentos, text("3descuentos"));
        // The second adjustment has no column in hval. It starts at 0 on each linked load, which
        // also gives the print a number to read.
        LbAjInc2->setText(vb::formatNumber(0, QStringLiteral("00.00")));
        TxtNumero->setText(text("4numero"));
        Txt4Fecha->setText(text("4fecha"));
        TxtLugar->setText(text("4lugar"));
        elegirItem(ChPreriv, text("4revisable"));
        elegirItem(ChClasif, text("6consulta"));
        TxtRes->setText(text("6res"));
        Txt7Numero->setText(text("7numero"));
        Txt7Fecha->setText(text("7fecha"));
        elegirItem(ChEmb, text("7embarque"));
        Txt7Disp->setText(text("7disp"));
        TxtDecl->setText(text("decl"));
        txtFReg->setText(text("FReg"));
        TxtLFecha->setText(text("LFech"));
        TxtLImpo->setText(text("limpo"));
        // The row holds box 11 with its real line breaks, so nothing is unescaped here, unlike in
        // the stand-alone load.
        mostrarP11(text("11"));
        elegirPosicion(CbCod1, campo(hoja, QStringLiteral("cod1")));
        elegirPosicion(CbCod2, campo(hoja, QStringLiteral("cod2")));
        // The two arrays run in parallel: the answer at one index is read from the column at the
        // same index, so they must be changed together.
        QComboBox* const answers[] = {Ch8A, Ch8B, Ch8C, Ch9A, Ch9B, Ch10A, Ch10B};
        const char* const columns[] = {"8a", "8b", "8c", "9a", "9b", "10a", "10b"};
        for (int i = 0; i < 7; ++i)
            elegirRespuesta(answers[i], text(columns[i]));
        // Runs after the stored answers are in, so N reaches only the combos that still have no
        // selection.
        for (QComboBox* answer : answers)
            if (answer->currentIndex() < 0)
                elegirItem(answer, QStringLiteral("N"));
        // Has to come after the last control is filled, the N defaults included. For each column
        // it keeps the stored text, a null as empty, next to what the sheet now shows; saveRow
        // later works from these.
        cargado_.clear();
        for (const Columna& c : columnasHval(*this)) {
            const QString column = QString::fromLatin1(c.name);
            const QVariant stored = campo(hoja, column);
            cargado_.remember(column, vb::isNull(stored) ? QString() : stored.toString(),
                              c.value.toString());
        }
        lecturaCompleta_ = true;
    } catch (const vb::Error& e) {
        storeFailed(e, QStringLiteral("Sección [hvalimp.lp_LEERDATOSVINCULADOS]"));
    }
}

// Writes the answers back to the operation's row and then the three exchange rates to the
// settings. It returns true only if both parts ran through; each other way out returns false, so
// the caller can tell that the sheet is unsaved.
bool FrmHVal::lp_GUARDARDATOSVINCULADOS() {
    HourglassWhile hourglass;
    // A sheet that did not reach its row holds start values, not the operation's answers:
    // writing it would blank what was stored.
    if (!lecturaCompleta_)
        return false;
    Object hojas;
    try {
        hojas = conexionSystablas();
        if (!conectado(hojas)) {
            ui::MsgBox(QStringLiteral("Error en establecer conexión con la Base de datos "
                                      "[CORVANE.SYSTABLAS.DBA]."),
                       ui::vbCritical);
            return false;
        }
        QList<QPair<QString, QVariant>> now;
        for (const Columna& c : columnasHval(*this))
            now.append({QString::fromLatin1(c.name), c.value});
        // Only Saved goes on to the rates. When the row was changed elsewhere or is gone, the
        // method returns with the settings and the held rates untouched.
        switch (cargado_.saveRow(hojas, QStringLiteral("hval"), QStringLiteral("interno"),
                                 module().NROInte, now)) {
            case LoadedValues::Outcome::Saved:
                break;
            case LoadedValues::Outcome::ChangedElsewhere:
                forms::warnChangedElsewhere();
                return false;
            case LoadedValues::Outcome::Gone:
                ui::MsgBox(QStringLiteral("No se guardaron los datos."), ui::vbExclamation);
                return false;
        }
        // Ties each rate box to the member that holds its value and to its settings key. The
        // stand-alone load reads the same three keys, so the names have to agree.
        const struct {
            QLineEdit* box;
            double* rate;
            const char* key;
        } rates[] = {{TxtCambio, &cambioFob_, "HVALCAMBIO"},
                     {TxtFlete, &cambioFlete_, "HVALCAMBIOFLETE"},
                     {TxtSeguro, &cambioSeguro_, "HVALCAMBIOSEGURO"}};
        for (const auto& r : rates) {
            QVariant typed = r.box->text();
            *r.rate = forms::gf_VALORex(typed, 6);
            settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("GENERAL"),
                                  QString::fromLatin1(r.key), vb::CStr(*r.rate));
        }
        return true;
    } catch (const vb::Error& e) {
        storeFailed(
            e, QStringLiteral("Sección [hvalimp.lp_GUARDARDATOSVINCULADOS] Carga siguiente..."));
        return false;
    }
}

// The stand-alone save: first the whole section of the INI file, then the rates. There is no
// lecturaCompleta_ test here, since that flag belongs to the linked load.
bool FrmHVal::lp_GUARDARDATOSNOVINCULADOS() {
    HourglassWhile hourglass;
    const QString file = iniDatos();
    try {
        // A change made elsewhere ends the save before a rate is stored.
        if (cargado_.saveIni(file, kImpo, valoresImpo()) ==
            LoadedValues::Outcome::ChangedElsewhere) {
            forms::warnChangedElsewhere();
            return false;
        }
        const struct {
            QLineEdit* box;
            double* rate;
            const char* key;
        } rates[] = {{TxtCambio, &cambioFob_, "HVALCAMBIO"},
                     {TxtFlete, &cambioFlete_, "HVALCAMBIOFLETE"},
                     {TxtSeguro, &cambioSeguro_, "HVALCAMBIOSEGURO"}};
        for (const auto& r : rates) {
            QVariant typed = r.box->text();
            *r.rate = forms::gf_VALORex(typed, 8);
            // A refused setting is raised as error 75 so that it is reported by the catch below
            // like any other failure. By then saveIni has run and the rates earlier in the table
            // are stored; the failing one and those after it are not.
            if (!settings::SaveSetting(QStringLiteral("CORVANE"), QStringLiteral("GENERAL"),
                                       QString::fromLatin1(r.key), vb::CStr(*r.rate)))
                throw vb::Error(75, QStringLiteral("No se pudo guardar el tipo de cambio ") +
                                        QString::fromLatin1(r.key));
        }
        return true;
    } catch (const vb::Error& e) {
        storeFailed(e, QStringLiteral("Sección [hvalimp.lp_GUARDARDATOSNOVINCULADOS]"));
        return false;
    }
}

// The full set of keys and shown texts for the INI section. The save and recordarImpo both take it
// from here, so what is compared and what is written cover the same keys.
QList<QPair<QString, QString>> FrmHVal::valoresImpo() const {
    QList<QPair<QString, QString>> values;
    const auto add = [&values](const char* key, const QString& value) {
        values.append({QString::fromLatin1(key), value});
    };
    for (const Columna& c : columnasHval(*this)) {
        // Box 11 is the one value escaped before it is stored; the load undoes it for the same
        // key.
        if (qstrcmp(c.name, "11") == 0)
            add(c.name, escapeLines(c.value.toString()));
        else
            add(c.name, c.value.toString());
    }
    // From here on come the values that a linked sheet takes from the host or does not keep in
    // hval, so they are not in columnasHval; a stand-alone sheet has only this file for them.
    add("vlFOB", LbFob->text());
    add("vlAJINC", LbAjInc->text());
    add("vlAJINC2", LbAjInc2->text());
    add("vlAJDED", LbAjDed->text());
    add("vlFLETE", LbFlete->text());
    add("vlSEGURO", LbSeguro->text());
    add("OTROAJTXT", txtOtrosAjustes->text());
    add("OTROAJVAL", txtOtrosAjustesValor->text());
    // This text lives in module state and not in a control of the sheet, so the load puts it back
    // there as well.
    add("TEXTO19D", module().gv_Texto19d);
    add("IMPORTADOR", LbImportador->text());
    add("DOMICILIO", LbDomicilio->text());
    add("VENDEDOR", LbVendedor->text());
    add("DOMICILIO2", Lb2Domiclio->text());
    add("CODFOB", txtDIVFOB->text());
    add("CODFLE", txtDIVFLE->text());
    add("CODSEG", txtDIVSEG->text());
    const int condition = cboCONDV->currentIndex();
    // FOB and CIF are stored by their list text. Any other position, -1 included, stores what
    // txtCondV holds, and the load reverses this by the text.
    add("CONDVENTA", condition == 0 || condition == 1 ? cboCONDV->currentText() : txtCondV->text());
    return values;
}

// Whatever the load could read, the file's texts as they stood then are what another station's
// later change is told by.
void FrmHVal::recordarImpo() {
    const QString file = iniDatos();
    QStringList present;
    // Key names are compared in lower case, so a file with "limpo" still counts as having LIMPO.
    for (const QString& key : ini::readKeys(file, kImpo))
        present << key.toLower();
    cargado_.clear();
    for (const auto& [key, shown] : valoresImpo())
        cargado_.remember(
            key, present.contains(key.toLower()) ? forms::gf_LeerINI(kImpo, key, file) : QString(),
            shown);
}

// Fills the sheet from the INI section and the rates from the settings. It is more lenient than
// the linked load: a text that fits no list item, a position out of range or a rate that is no
// number is passed over and the reading goes on.
void FrmHVal::lp_LEERDATOSNOCINVULADOS() {
    HourglassWhile hourglass;
    const QString file = iniDatos();
    try {
        // The list of keys is taken once, before the reading starts, and each read is checked
        // against it.
        QStringList present;
        for (const QString& key : ini::readKeys(file, kImpo))
            present << key.toLower();
        // A key the file lacks leaves its control as the window gave it.
        const auto read = [&](const char* key, const std::function<void(const QString&)>& apply) {
            const QString name = QString::fromLatin1(key);
            if (present.contains(name.toLower()))
                apply(forms::gf_LeerINI(kImpo, name, file));
        };
        // These helpers return the action that read applies to the stored text. They capture the
        // pointer to the control by value, so they stay usable after the helper has returned.
        const auto into = [](QLineEdit* box) {
            return [box](const QString& value) { box->setText(value); };
        };
        const auto choose = [](QComboBox* combo) {
            return [combo](const QString& value) {
                const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
                // An unknown text keeps the current selection, whereas elegirRespuesta would
                // throw.
                if (index >= 0)
                    combo->setCurrentIndex(index);
            };
        };
        const auto position = [](QComboBox* combo) {
            return [combo](const QString& value) {
                const std::optional<double> n = vb::parseNumber(value);
                if (!n)
                    return;
                const int index = vb::CInt(*n);
                // With four items a stored 3 selects the last one, -1 clears the selection, and 4
                // is ignored.
                if (index >= -1 && index < combo->count())
                    combo->setCurrentIndex(index);
            };
        };
        const auto amount = [](QLineEdit* box) {
            // Amounts pass through textoMonto and do not go straight into the box as the other
            // texts do.
            return [box](const QString& value) { box->setText(textoMonto(value)); };
        };
        read("1nivel", [this](const QString& v) { elegirNivelImportador(*this, v); });
        read("2nivel", [this](const QString& v) { elegirNivelVendedor(*this, v); });
        read("3factura", into(TxtFactura));
        read("3fecha", into(TxtFecha));
        read("3descuentos", choose(ChDescuentos));
        read("4numero", into(TxtNumero));
        read("4fecha", into(Txt4Fecha));
        read("4lugar", into(TxtLugar));
        read("4revisable", choose(ChPreriv));
        read("6consulta", choose(ChClasif));
        read("6res", into(TxtRes));
        read("7numero", into(Txt7Numero));
        read("7fecha", into(Txt7Fecha));
        read("7embarque", choose(ChEmb));
        read("7disp", into(Txt7Disp));
        read("cod1", position(CbCod1));
        read("cod2", position(CbCod2));
        read("8a", choose(Ch8A));
        read("8b", choose(Ch8B));
        read("8c", choose(Ch8C));
        read("9a", choose(Ch9A));
        read("9b", choose(Ch9B));
        read("10a", choose(Ch10A));
        read("10b", choose(Ch10B));
        // The text is unescaped before it is shown, as valoresImpo stored it with its line breaks
        // written out.
        read("11", [this](const QString& v) { mostrarP11(unescapeLines(v)); });
        read("LFech", into(TxtLFecha));
        read("FReg", into(txtFReg));
        read("LIMPO", into(TxtLImpo));
        read("decl", into(TxtDecl));
        read("IMPORTADOR", into(LbImportador));
        read("DOMICILIO", into(LbDomicilio));
        read("VENDEDOR", into(LbVendedor));
        read("DOMICILIO2", into(Lb2Domiclio));
        read("vlFOB", amount(LbFob));
        read("vlAJINC", amount(LbAjInc));
        read("vlAJINC2", amount(LbAjInc2));
        read("vlAJDED", amount(LbAjDed));
        read("vlFLETE", amount(LbFlete));
        read("vlSEGURO", amount(LbSeguro));
        read("CODFOB", into(txtDIVFOB));
        read("CODFLE", into(txtDIVFLE));
        read("CODSEG", into(txtDIVSEG));
        read("OTROAJTXT", into(txtOtrosAjustes));
        read("OTROAJVAL", into(txtOtrosAjustesValor));
        read("TEXTO19D", [](const QString& v) { module().gv_Texto19d = v; });

        // A setting that was never saved reads as "0", which is a number, so the box shows 0. The
        // value goes to the member and the box together, keeping the two in step.
        const auto rate = [](const char* key, QLineEdit* box, double& held) {
            const QString stored =
                settings::GetSetting(QStringLiteral("CORVANE"), QStringLiteral("GENERAL"),
                                     QString::fromLatin1(key), QStringLiteral("0"));
            const std::optional<double> n = vb::parseNumber(stored);
            if (!n)
                return;  // an unusable setting leaves the rate the window showed
            held = *n;
            box->setText(vb::CStr(held));
        };
        rate("HVALCAMBIO", TxtCambio, cambioFob_);
        rate("HVALCAMBIOFLETE", TxtFlete, cambioFlete_);
        read("CONDVENTA", [this](const QString& v) {
            // The reverse of the last entry in valoresImpo: two known texts select their position,
            // and any other selects 2 and goes to txtCondV.
            if (v == QLatin1String("FOB")) {
                cboCONDV->setCurrentIndex(0);
            } else if (v == QLatin1String("CIF")) {
                cboCONDV->setCurrentIndex(1);
            } else {
                cboCONDV->setCurrentIndex(2);
                txtCondV->setText(v);
            }
        });
        rate("HVALCAMBIOSEGURO", TxtSeguro, cambioSeguro_);
    } catch (const vb::Error& e) {
        storeFailed(e, QStringLiteral("Sección [hvalimp.lp_LEERDATOSNOCINVULADOS]"));
    }
    // Stands after the catch on purpose of order: it needs the controls in their final state, and
    // it must also run when the reading broke off, so that the next save has values to compare
    // with.
    recordarImpo();
}

}  // namespace mendrix
