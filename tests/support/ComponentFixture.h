#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "SqlProbe.h"
#include "TestEnv.h"
#include "automation/Object.h"

// A form component's test world as a fresh machine has it: an empty data tree of its own
// (TestEnv), the component plugins the test declared (comex_component_test ... PLUGINS)
// registered on it, and the installation's first start run on it, the one every program of the
// suite runs (the host stand-in's databases and settings, the launcher's files, the forms'
// database, the print settings of every printer). Nothing else is made by hand: what a
// component needs and the first start does not make is a fault the test shows.
//
//     ComponentFixture f(u',');
//     QVERIFY2(f.ready(), qPrintable(f.problems().join(u'\n')));
//     Object note = f.create(QStringLiteral("Pirelda.Cls_Main"));
//     QCOMPARE(f.database(file).count(QStringLiteral("Pirelda")), 1);
//
// Modal windows are answered with testing::onNextModal (TestHelpers.h), message boxes with
// ui::DialogScript.
class ComponentFixture {
public:
#ifdef COMEX_COMPONENT_PLUGINS
    // The plugins comex_component_test declared for this test.
    explicit ComponentFixture(QChar decimalSeparator = QChar())
        : ComponentFixture(QStringLiteral(COMEX_COMPONENT_PLUGINS).split(u'|'), decimalSeparator) {}
#endif
    // `plugins`: the component libraries to register, by path.
    ComponentFixture(const QStringList& plugins, QChar decimalSeparator);
    ~ComponentFixture();
    ComponentFixture(const ComponentFixture&) = delete;
    ComponentFixture& operator=(const ComponentFixture&) = delete;

    // Whether every plugin registered and the first start made everything; problems() says
    // what did not, one line each.
    bool ready() const {
        return problems_.isEmpty();
    }
    const QStringList& problems() const {
        return problems_;
    }

    TestEnv& env() {
        return *env_;
    }

    // A component object by its programmatic identifier, through the component registry, as
    // the launcher and the host create it.
    automation::Object create(const QString& progId);

    // A probe of a database file (one per file, kept open until closeDatabases()).
    SqlProbe& database(const QString& file);
    // Lets go of every probed file.
    void closeDatabases();

private:
    std::unique_ptr<TestEnv> env_;
    std::map<QString, std::unique_ptr<SqlProbe>> probes_;
    QStringList problems_;
};

// Registers component plugins by path, as the programs do before their first start: what did
// not register, one line each.
QStringList registerPlugins(const QStringList& plugins);
#ifdef COMEX_COMPONENT_PLUGINS
// The plugins comex_component_test declared, for a test of the kit that needs the service
// components on a data tree of its own making, without the first start.
inline QStringList registerDeclaredPlugins() {
    return registerPlugins(QStringLiteral(COMEX_COMPONENT_PLUGINS).split(u'|'));
}
#endif
