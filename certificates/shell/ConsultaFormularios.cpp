/*
 * Lists the saved certificates of the type in ModIni::gTipo and leads from there to an editor, a
 * new certificate, a deletion or the menu. The constructor builds the controls and wires their
 * events; Form_Load then calls CargarLista, which gives the list view a row source instead of
 * rows. The list view calls that source whenever it needs more, and two flags shared with
 * IrAlUltimo decide whether it gets a page, all the rest or nothing. gTipo must be set before the
 * window loads, since the query, the editor and the deletion rely on it.
 */
#include "shell/ConsultaFormularios.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "shell/CertificateTypes.h"
#include "shell/ErrorBox.h"
#include "shell/Gestion.h"
#include "shell/ModIni.h"
#include "shell/Numbering.h"
#include "shell/OwnKeys.h"
#include "shell/Windows.h"
#include "shell/frmPeticionInterno.h"
#include "ui/ControlEvents.h"
#include "ui/Cursor.h"
#include "ui/Fonts.h"
#include "ui/ListView.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/VbKeys.h"
#include "vb/Dates.h"

ConsultaFormularios::ConsultaFormularios() {
    setObjectName(QStringLiteral("ConsultaFormularios"));
    setMdiChild(true);
    setBorderStyle(BorderNone);
    setControlBox(false);
    setMinMaxButtons(false, false);
    ui::setBackColor(this, 0xFFC0C0);
    shell::setOwnKeys(this, {ui::vbKeyEscape, ui::vbKeyInsert});

    auto* white = new QFrame(this);
    white->setAutoFillBackground(true);
    ui::setBackColor(white, ui::kWhite);
    ui::setGeometryTwips(white, 0, 0, 13000, 735);
    auto* grey = new QFrame(this);
    grey->setAutoFillBackground(true);
    ui::setBackColor(grey, 0xC0C0C0);
    ui::setGeometryTwips(grey, 0, 720, 13000, 375);

    auto* titulo = new QLabel(QStringLiteral("Formularios"), this);
    titulo->setFont(ui::vbFont(QStringLiteral("Tahoma"), 12));
    titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(titulo, 1005, 120, 10455, 285);
    Label1.add(1, titulo);
    auto* guardados = new QLabel(QStringLiteral(" Certificados Guardados"), this);
    guardados->setFont(ui::vbFont(QStringLiteral("Tahoma"), 11.25));
    ui::setGeometryTwips(guardados, 960, 1200, 9840, 285);
    Label3.add(6, guardados);

    lvFormularios = new ui::ListView(this);
    lvFormularios->setObjectName(QStringLiteral("lvFormularios"));
    ui::setGeometryTwips(lvFormularios, 1005, 1470, 9810, 6930);
    // The columns follow the order of the SELECT in CargarLista. Column 4 holds NRO_CERTIFICADO,
    // the key by which a certificate is opened or deleted, so moving a column means changing the
    // query and the text(4) calls as well.
    lvFormularios->addColumn(QStringLiteral("Interno"), 2400);
    lvFormularios->addColumn(QStringLiteral("Exportador"), 2400);
    lvFormularios->addColumn(QStringLiteral("Importador"), 2400);
    lvFormularios->addColumn(QStringLiteral("Fecha"), 1400);
    lvFormularios->addColumn(QStringLiteral("Nro_interno"), 1100);

    auto* line = new QFrame(this);
    line->setAutoFillBackground(true);
    ui::setBackColor(line, 0x000000);
    ui::setGeometryTwips(line, 60, 8550, 11805, 15);

    Ok = new QPushButton(QStringLiteral("&Nueva Carga"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    ui::setGeometryTwips(Ok, 8595, 8640, 1695, 270);
    Cancela = new QPushButton(QStringLiteral("&Salir"), this);
    Cancela->setObjectName(QStringLiteral("Cancela"));
    ui::setGeometryTwips(Cancela, 10620, 8655, 1035, 270);
    setTabOrder(lvFormularios, Cancela);
    setTabOrder(Cancela, Ok);

    connect(lvFormularios, &ui::ListView::DblClick, this, [this] {
        trap(QStringLiteral("lvFormularios_DblClick"), [this] { AbrirSeleccionado(); });
    });
    connect(Ok, &QPushButton::clicked, this,
            [this] { trap(QStringLiteral("Ok_Click"), [this] { Ok_Click(); }); });
    connect(Cancela, &QPushButton::clicked, this, [this] {
        trap(QStringLiteral("Cancela_Click"), [this] {
            ui::Beep();
            VolverAlMenu();
        });
    });
    connect(ui::events(lvFormularios), &ui::ControlEvents::KeyDown, this,
            [this](int& keyCode, int) {
                const int key = keyCode;
                // End is kept out of the switch below because it changes keyCode, which arrives by
                // reference. The other keys work from the copy and leave keyCode as it came.
                if (key == ui::vbKeyEnd) {
                    // Reaching the newest certificates page by page cost a query per page,
                    // each one longer than the last.
                    keyCode = 0;
                    trap(QStringLiteral("lvFormularios_KeyDown"), [this] { IrAlUltimo(); });
                    return;
                }
                trap(QStringLiteral("lvFormularios_KeyDown"), [this, key] {
                    switch (key) {
                        case ui::vbKeyReturn:
                            AbrirSeleccionado();
                            break;
                        case ui::vbKeyEscape:
                            VolverAlMenu();
                            break;
                        case ui::vbKeyInsert:
                            PedirNombre();
                            break;
                        case ui::vbKeyDelete:
                            EliminarSeleccionado();
                            break;
                        default:
                            break;
                    }
                });
            });
    connect(ui::events(Ok), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        const int key = keyCode;
        trap(QStringLiteral("Ok_KeyDown"), [this, key] {
            if (key == ui::vbKeyEscape) {
                VolverAlMenu();
            } else if (key == ui::vbKeyInsert) {
                PedirNombre();
                Unload();
            }
        });
    });
    connect(ui::events(Cancela), &ui::ControlEvents::KeyDown, this, [this](int& keyCode, int) {
        const int key = keyCode;
        trap(QStringLiteral("Cancela_KeyDown"), [this, key] {
            if (key == ui::vbKeyEscape) {
                VolverAlMenu();
            } else if (key == ui::vbKeyInsert) {
                PedirNombre();
            }
        });
    });
}

// Adds the window's name to the procedure name, so that a handler passes only its own name and its
// work to the shared error handling.
void ConsultaFormularios::trap(const QString& procedure, const std::function<void()>& work) {
    shell::trapped(procedure, shell::Place::Form, QStringLiteral("ConsultaFormularios"), work);
}

void ConsultaFormularios::Form_Load() {
    shell::ubicarEnMDI(this);
    trap(QStringLiteral("Form_Load"), [this] { CargarLista(); });
}

void ConsultaFormularios::Form_KeyDown(int& keyCode, int shift) {
    Q_UNUSED(shift);
    // Only when no control has the focus: the controls' own handlers cover the rest.
    if (QWidget* focus = focusWidget(); focus && focus != this) {
        return;
    }
    const int key = keyCode;
    trap(QStringLiteral("Form_KeyDown"), [this, key] {
        if (key == ui::vbKeyEscape) {
            VolverAlMenu();
        } else if (key == ui::vbKeyInsert) {
            PedirNombre();
        }
    });
}

// Called on load and again after the delete question. Each call starts over: new query text,
// cleared flags, a new row source and the first row selected.
void ConsultaFormularios::CargarLista() {
    const shell::DatosTipo& datos = shell::datosTipo(ModIni::gTipo);
    // An unknown type ends here, before the SQL is put together: its row has empty table and
    // column names.
    if (datos.codigo == 0) {
        lvFormularios->clearItems();
        lvFormularios->setEnabled(false);
        return;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text, and
    // only from the fixed type table. Type 6 gives "SELECT DESCRIPCION, CAMPO_1, ENVIADO_POR,
    // FECHA, NRO_CERTIFICADO FROM CERTIFICADOS_EXTRAZONA WHERE COD_TIPO = 6 ...".
    strSQL = QStringLiteral(
                 "SELECT DESCRIPCION, CAMPO_1, %1, FECHA, NRO_CERTIFICADO FROM %2 "
                 "WHERE COD_TIPO = %3 ORDER BY FECHA, DESCRIPCION")
                 .arg(datos.columnaImportador, datos.tablaCabecera)
                 .arg(datos.codigo);
    // A page of the list per query: an office keeps years of certificates.
    const QString pagina = strSQL + QStringLiteral(" LIMIT ? OFFSET ?");
    // Cleared before the new source is set: agotada_ is still true after an earlier jump to the
    // end, and would make the first fetch return no rows.
    hastaElFinal_ = false;
    agotada_ = false;
    // The query text is captured by value because the list view calls this long after CargarLista
    // has returned. For desde 50 and cuantas 25 the query ends in LIMIT 25 OFFSET 50 and brings
    // rows 51 to 75.
    lvFormularios->setRowSource([this, pagina](int desde, int cuantas) {
        QList<QStringList> filas;
        // An earlier fetch has already asked for everything left, so the answer is an empty page
        // without another query.
        if (agotada_) {
            return filas;
        }
        // Set by IrAlUltimo: the largest int serves as "no limit", and agotada_ records that
        // nothing is left for later calls.
        if (hastaElFinal_) {
            cuantas = std::numeric_limits<int>::max();
            agotada_ = true;
        }
        // Later pages come from scrolling, outside any handler of the window's own.
        trap(QStringLiteral("CargarLista"), [&] {
            // The values are bound in the order of the question marks, LIMIT first, which is the
            // reverse of the lambda's parameters.
            db::Recordset rs = ModIni::AbrirRecordset(pagina, false, {cuantas, desde});
            // Turns a column into the text of a cell: NULL becomes an empty string, and dates go
            // through vb::dateText, because QVariant's own toString would give them in ISO form.
            const auto texto = [&rs](int i) {
                const QVariant v = rs.value(i);
                if (!v.isValid() || v.isNull()) {
                    return QString();
                }
                if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
                    return vb::dateText(v.toDateTime());
                }
                return v.toString();
            };
            for (; !rs.eof(); rs.moveNext()) {
                filas.append({texto(0), texto(1), texto(2), texto(3), texto(4)});
            }
        });
        return filas;
    });
    if (lvFormularios->itemCount() == 0) {
        lvFormularios->setEnabled(false);
        return;
    }
    lvFormularios->setEnabled(true);
    // listItem counts from 1, so 1 is the first row here and IrAlUltimo passes the item count
    // itself for the last.
    lvFormularios->setSelectedItem(lvFormularios->listItem(1));
}

// The name comes from the same shared dialog instance that PedirNombre shows, and is passed on as
// it stands, even when empty.
void ConsultaFormularios::Ok_Click() {
    const QString nombre = ui::defaultInstance<frmPeticionInterno>().txtInterno->text();
    ModIni::IniciarCertificado(nombre);
    Unload();
}

void ConsultaFormularios::AbrirSeleccionado() {
    QTreeWidgetItem* item = lvFormularios->selectedItem();
    if (!item) {
        return;
    }
    // The certificate is identified by its number in column 4, not by the description the clerk
    // sees in column 0. The text is read from the item before Unload closes the window that owns
    // the list.
    shell::abrirEditor(ModIni::gTipo, true, item->text(4), QString());
    Unload();
}

void ConsultaFormularios::EliminarSeleccionado() {
    QTreeWidgetItem* item = lvFormularios->selectedItem();
    if (!item) {
        return;
    }
    // Copied now because CargarLista rebuilds the list, after which the item pointer must not be
    // used. The question names the certificate by its description, the deletion goes by this
    // number.
    const QString numero = item->text(4);
    if (ui::MsgBox(
            QStringLiteral("Esta seguro que desea eliminar el certificado ") + item->text(0) + u'?',
            ui::vbYesNo | ui::vbExclamation, QStringLiteral("Borrar certificado")) == ui::vbYes) {
        ModIni::BorrarCertificado(ModIni::gTipo, numero);
    }
    // Runs after a No as well, so in both cases the list is back at its first page with the first
    // row selected.
    CargarLista();
    // CargarLista disables an empty list, and a disabled widget cannot take the focus.
    if (lvFormularios->itemCount() > 0) {
        lvFormularios->setFocus();
    }
}

void ConsultaFormularios::VolverAlMenu() {
    ui::defaultInstance<Gestion>().Show();
    Unload();
}

// The flag is raised only around the fetch, during which the row source reads it. With 50 of 400
// rows loaded, the source asks from offset 50 without a limit and brings the other 350. Lowering
// it afterwards matters when the source was not called: a later scroll would otherwise load
// everything.
void ConsultaFormularios::IrAlUltimo() {
    hastaElFinal_ = true;
    lvFormularios->fetchMoreRows();
    hastaElFinal_ = false;
    const int total = lvFormularios->itemCount();
    if (total == 0) {
        return;
    }
    lvFormularios->setSelectedItem(lvFormularios->listItem(total));
}

void ConsultaFormularios::PedirNombre() {
    ui::defaultInstance<frmPeticionInterno>().Show();
}
