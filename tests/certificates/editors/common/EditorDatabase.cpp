#include "EditorDatabase.h"

#include "shell/FirstRun.h"
#include "shell/ModIni.h"

EditorDatabase::EditorDatabase() : env_(std::make_unique<TestEnv>(QLatin1Char(','))) {
    file_ = env_->path(QStringLiteral("certificados-test.db"));
    QString error;
    if (!shell::CrearBaseDeDatos(file_, &error)) {
        qFatal("cannot create the test database: %s", qPrintable(error));
    }
    connection_.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file_);
}

EditorDatabase::~EditorDatabase() {
    ModIni::Reiniciar();
    connection_.close();
}

void EditorDatabase::connectProgram() {
    ModIni::gConexion.open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file_);
}

QVariant EditorDatabase::scalar(const QString& sql, const db::Params& params) {
    db::Recordset rs = connection_.openRecordset(sql, params);
    return rs.eof() ? QVariant() : rs.value(0);
}

int EditorDatabase::count(const QString& sql, const db::Params& params) {
    return scalar(sql, params).toInt();
}

QStringList EditorDatabase::rows(const QString& sql, const db::Params& params) {
    db::Recordset rs = connection_.openRecordset(sql, params);
    QStringList result;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.value(i);
            fields << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
        }
        result << fields.join(QLatin1Char('|'));
    }
    return result;
}
