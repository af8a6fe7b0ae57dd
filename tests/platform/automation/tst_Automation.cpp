/*
 * Checks late-bound access from the caller's side: names are matched, values converted, results
 * written back, and failures arrive as vb::Error with a number, description and source. The first
 * tests work on a Muestra built into the program; the later ones register plugin libraries, create
 * objects from them by identifier and run the registration tool as separate processes. Each test
 * gets its own TestEnv, which also sets the decimal separator that the conversions use. The
 * termination counters live outside that environment, so tests that use them set them to zero
 * first.
 */
#include <QFile>
#include <QProcess>
#include <QtTest/QTest>
#include <atomic>
#include <thread>

#include "SampleComponents.h"
#include "TestEnv.h"
#include "TestHelpers.h"
#include "automation/CreateObject.h"
#include "automation/Registry.h"

using automation::Arg;
using automation::Object;
using automation::Value;

namespace {

// Each call makes a separate instance, so no values carry over from one test or data row to the
// next.
Object muestra() {
    return Object::make<Muestra>();
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot with the `_data` suffix
// supplies rows. A failed check returns from the slot at once, which matters wherever something
// must be released or joined first.
class TestAutomation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row. The decimal comma set here is why "1,5" means 1.5
    // below. As cleanup empties the pointer, the old environment is gone before the next is built;
    // reset alone would build the new one first.
    void init() { env_.reset(new TestEnv(QLatin1Char(','))); }
    void cleanup() { env_.reset(); }

    void memberNamesIgnoreCaseAndAccents_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("declared") << "TamanoFuente";
        QTest::newRow("lower") << "tamanofuente";
        QTest::newRow("upper") << "TAMANOFUENTE";
        QTest::newRow("system spelling") << "TamañoFuente";
        QTest::newRow("system spelling, upper") << "TAMAÑOFUENTE";
    }
    void memberNamesIgnoreCaseAndAccents() {
        QFETCH(QString, name);
        const Object o = muestra();
        o.let(name, 12);
        // Reading through a fixed spelling, different from the row's, shows that the write reached
        // the same property and not an entry kept under the name as typed.
        QCOMPARE(o.get(QStringLiteral("tamanoFUENTE")).toLong(), 12);
        QCOMPARE(o.get(name).toLong(), 12);
        QCOMPARE(o.call(QStringLiteral("TEXTO"), {QStringLiteral("x")}).toString(), "x");
    }

    void letCoercesToTheDeclaredType_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");  // what the property holds afterwards
        QTest::addColumn<int>("error");          // or the error raised
        const QVariant none;
        // In these rows 13 goes with a value that cannot be converted, 94 with Null and 6 with a
        // number outside the target's range. Empty text is an error too, not zero.
        QTest::newRow("text into double") << "Importe" << QVariant("abc") << none << 13;
        QTest::newRow("empty text into double") << "Importe" << QVariant("") << none << 13;
        QTest::newRow("Null into double")
            << "Importe" << QVariant::fromValue(nullptr) << none << 94;
        QTest::newRow("locale decimal text") << "Importe" << QVariant("1,5") << QVariant(1.5) << 0;
        // With a decimal comma the point groups thousands and outer blanks are ignored, so "
        // 1.234,5 " becomes 1234.5.
        QTest::newRow("grouped text")
            << "Importe" << QVariant(" 1.234,5 ") << QVariant(1234.5) << 0;
        QTest::newRow("True as number") << "Importe" << QVariant(true) << QVariant(-1.0) << 0;
        QTest::newRow("70000 into 16-bit") << "Cantidad" << QVariant(70000) << none << 6;
        QTest::newRow("-32769 into 16-bit") << "Cantidad" << QVariant(-32769) << none << 6;
        // 32767 is the largest qint16, so this row and the two before it pin the range check: the
        // limit passes, while values beyond either end raise an error instead of wrapping.
        QTest::newRow("32767 into 16-bit")
            << "Cantidad" << QVariant(32767) << QVariant::fromValue(qint16(32767)) << 0;
        // The two halves are needed together: rounding away from zero would turn 2.5 into 3, and
        // cutting off the fraction would turn 3.5 into 3. Only rounding to even gives 2 and 4.
        QTest::newRow("half rounds to even, down")
            << "Cantidad" << QVariant(2.5) << QVariant::fromValue(qint16(2)) << 0;
        QTest::newRow("half rounds to even, up")
            << "Cantidad" << QVariant(3.5) << QVariant::fromValue(qint16(4)) << 0;
        QTest::newRow("number text into 16-bit")
            << "Cantidad" << QVariant("12") << QVariant::fromValue(qint16(12)) << 0;
        QTest::newRow("text into Boolean") << "Activo" << QVariant("abc") << none << 13;
        QTest::newRow("\"True\" into Boolean")
            << "Activo" << QVariant("true") << QVariant(true) << 0;
        QTest::newRow("0 into Boolean") << "Activo" << QVariant(0) << QVariant(false) << 0;
        // Any number other than zero counts as True, negative and fractional ones included.
        QTest::newRow("number into Boolean") << "Activo" << QVariant(-2.5) << QVariant(true) << 0;
        QTest::newRow("Boolean into text") << "Nombre" << QVariant(true) << QVariant("True") << 0;
        QTest::newRow("number into text") << "Nombre" << QVariant(2.5) << QVariant("2,5") << 0;
        QTest::newRow("date into text")
            << "Nombre" << QVariant(QDate(2025, 3, 1)) << QVariant("01/03/2025") << 0;
        // Dates are read day first, as they are written in the row above, so the 13 in the next
        // row is a month that does not exist.
        QTest::newRow("text into date")
            << "Fecha" << QVariant("31/12/2025") << QVariant(QDate(2025, 12, 31)) << 0;
        QTest::newRow("bad text into date") << "Fecha" << QVariant("31/13/2025") << none << 13;
    }
    void letCoercesToTheDeclaredType() {
        QFETCH(QString, member);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QFETCH(int, error);
        const Object o = muestra();
        // When nothing is thrown the returned error has number 0, so one comparison serves the
        // rows that succeed and those that fail.
        const vb::Error e = testing::raised([&] { o.let(member, value); });
        QCOMPARE(e.number(), error);
        // An error raised by the binding itself carries the standard text for its number and the
        // class name as source. The row's expected value is empty here, so the property is not
        // compared.
        if (error) {
            QCOMPARE(e.description(), vb::standardDescription(error));
            QCOMPARE(e.source(), "Muestra");
            return;
        }
        QCOMPARE(o.get(member).variant(), expected);
    }

    void argumentsAreCoercedLikeProperties() {
        const Object o = muestra();
        // Arguments follow the same rules as assigned properties: text that is no number gives 13,
        // and 70000 does not fit the qint16 parameter of Corto.
        QCOMPARE(testing::raised([&] {
                     o.call(QStringLiteral("Doble"), {QStringLiteral("abc")});
                 }).number(),
                 13);
        QCOMPARE(testing::raised([&] { o.call(QStringLiteral("Corto"), {70000}); }).number(), 6);
        QCOMPARE(o.call(QStringLiteral("Doble"), {QStringLiteral("0,25")}).toDouble(), 0.5);
        // Day first again: 1/2/2024 is the first of February, which the ISO result makes plain.
        QCOMPARE(o.call(QStringLiteral("ConFecha"), {QStringLiteral("1/2/2024")}).toString(),
                 "2024-02-01");
    }

    void pointDecimalSeparator() {
        // Replaces the comma set by init. The two signs swap roles, so "1,234.5" now reads as
        // 1234.5, and numbers turned into text use the point.
        env_->setDecimalSeparator(QLatin1Char('.'));
        const Object o = muestra();
        o.let(QStringLiteral("Importe"), QStringLiteral("1,234.5"));
        QCOMPARE(o.get(QStringLiteral("Importe")).toDouble(), 1234.5);
        QCOMPARE(Value(0.5).toString(), "0.5");
    }

    void booleansReadAsNumbersAreMinusOne() {
        const Object o = muestra();
        // EsPar returns a C++ bool, where true would be 1; the Value has to give -1 for it as a
        // number and "True" as text.
        const Value yes = o.call(QStringLiteral("EsPar"), {4});
        const Value no = o.call(QStringLiteral("EsPar"), {3});
        QVERIFY(yes.toBool());
        QCOMPARE(yes.toVbNumber(), -1.0);
        QCOMPARE(yes.toLong(), -1);
        QCOMPARE(yes.toString(), "True");
        QCOMPARE(no.toVbNumber(), 0.0);
    }

    void variantMembersGiveTheirValue() {
        const Object o = muestra();
        o.let(QStringLiteral("Variante"), QStringLiteral("CERT 1/5"));
        QCOMPARE(o.get(QStringLiteral("Variante")).toString(), QStringLiteral("CERT 1/5"));
        QCOMPARE(o.call(QStringLiteral("Guardado")).toString(), QStringLiteral("CERT 1/5"));
        o.let(QStringLiteral("Variante"), 42);
        QCOMPARE(o.call(QStringLiteral("Guardado")).toLong(), 42);
        // Null is a value that a Variant can hold, so it must come back as Null and not as an
        // error, zero or empty text.
        o.let(QStringLiteral("Variante"), Arg::null());
        QVERIFY(o.call(QStringLiteral("Guardado")).isNull());
    }

    void optionalArgumentsAreNotZero() {
        const Object o = muestra();
        // Leaving the argument out and passing Arg::missing() must look the same to the method,
        // whereas 0 and an empty string are real values and arrive with their type.
        QCOMPARE(o.call(QStringLiteral("Describir")).toString(), "missing");
        QCOMPARE(o.call(QStringLiteral("Describir"), {Arg::missing()}).toString(), "missing");
        QCOMPARE(o.call(QStringLiteral("Describir"), {0}).toString(), "int:0");
        QCOMPARE(o.call(QStringLiteral("Describir"), {QString()}).toString(), "QString:");
        // A C++ default argument stands for the one left out.
        QCOMPARE(o.call(QStringLiteral("Sumar"), {5}).toLong(), 15);
        QCOMPARE(o.call(QStringLiteral("Sumar"), {5, 0}).toLong(), 5);
    }

    void argumentErrors_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("count");  // arguments passed: 1, 2, 3...
        QTest::addColumn<bool>("missingFirst");
        QTest::addColumn<int>("error");
        // 449 stands for a required argument not given, whether absent or passed as missing, 450
        // for too many, and 438 for a member that cannot be found.
        QTest::newRow("required left out") << "Sumar" << 0 << false << 449;
        QTest::newRow("required passed as missing") << "Texto" << 1 << true << 449;
        QTest::newRow("too many") << "Sumar" << 3 << false << 450;
        QTest::newRow("unknown member") << "NoExiste" << 0 << false << 438;
        // deleteLater and objectName exist in the meta-object data of every QObject, but they must
        // look unknown to late-bound callers; otherwise a caller could delete an object behind its
        // handles.
        QTest::newRow("QObject's own method") << "deleteLater" << 0 << false << 438;
        QTest::newRow("QObject's own property") << "objectName" << 0 << false << 438;
    }
    void argumentErrors() {
        QFETCH(QString, member);
        QFETCH(int, count);
        QFETCH(bool, missingFirst);
        QFETCH(int, error);
        QList<Arg> args;
        // Passes 1, 2, 3 and so on, with the first replaced by a missing argument when the row
        // asks for it. Three arguments are one more than Sumar takes.
        for (int i = 0; i < count; ++i)
            args.append(i == 0 && missingFirst ? Arg::missing() : Arg(i + 1));
        const vb::Error e = testing::raised([&] { muestra().call(member, args); });
        QCOMPARE(e.number(), error);
        QCOMPARE(e.source(), "Muestra");
    }

    void propertiesWithArguments() {
        const Object o = muestra();
        // The braces hold the key and the last argument is the value, so this reaches the
        // two-argument Valor. Its parameter is a QString, hence 12 is stored as the text "12".
        o.let(QStringLiteral("valor"), {"Pie"}, 12);
        o.let(QStringLiteral("Valor"), {"Encabezado"}, QStringLiteral("Señores"));
        // Member names ignore case but keys do not: "pie" was never stored, and reading it gives
        // empty text rather than an error.
        QCOMPARE(o.get(QStringLiteral("VALOR"), {"pie"}).toString(), QString());
        QCOMPARE(o.get(QStringLiteral("Valor"), {"Pie"}).toString(), "12");
        QCOMPARE(o.get(QStringLiteral("Valor"), {"Encabezado"}).toString(), "Señores");
    }

    void readOnlyPropertyCannotBeAssigned() {
        const Object o = muestra();
        QCOMPARE(o.get(QStringLiteral("solo")).toString(), "fijo");
        // Solo has no WRITE function, and assigning it gives the same 438 as a member that does
        // not exist.
        QCOMPARE(
            testing::raised([&] { o.let(QStringLiteral("Solo"), QStringLiteral("x")); }).number(),
            438);
    }

    void byReferenceArgumentsWriteBack() {
        const Object o = muestra();
        double result = 0;
        // Starts with some text so that the empty string written back by a successful division can
        // be told from a variable left alone.
        QString message = QStringLiteral("previous");
        QVERIFY(o.call(QStringLiteral("Dividir"), {7, 2, Arg::byRef(result), Arg::byRef(message)})
                    .toBool());
        QCOMPARE(result, 3.5);
        QCOMPARE(message, QString());
        QVERIFY(!o.call(QStringLiteral("Dividir"), {1, 0, Arg::byRef(result), Arg::byRef(message)})
                     .toBool());
        QCOMPARE(message, "division por cero");

        QVariant v = 21;
        o.call(QStringLiteral("Duplicar"), {Arg::byRef(v)});
        QCOMPARE(v.toInt(), 42);

        bool done = false;
        // Starts at 4, not 0: ending at 5 shows that the variable's value goes into the call as
        // well as coming out of it.
        qint32 times = 4;
        o.call(QStringLiteral("Marcar"), {Arg::byRef(done), Arg::byRef(times)});
        QVERIFY(done);
        QCOMPARE(times, 5);

        // Passed to a value parameter, the variable keeps its value.
        QString text = QStringLiteral("hola");
        QCOMPARE(o.call(QStringLiteral("PorValor"), {Arg::byRef(text)}).toString(), "hola!");
        QCOMPARE(text, "hola");
        // A by-reference parameter given a value (not a variable) works on a temporary.
        QCOMPARE(o.call(QStringLiteral("Dividir"), {1, 4, 0.0, QString()}).toBool(), true);
    }

    void objectsAsPropertiesArgumentsAndResults() {
        const Object o = muestra();
        auto* otherRaw = new Otra;
        otherRaw->setObjectName(QStringLiteral("la otra"));
        // The handle takes ownership of the raw pointer, so the test must not delete it.
        const Object other = Object::adopt(otherRaw);
        o.set(QStringLiteral("Conexion"), other);
        QVERIFY(o.get(QStringLiteral("conexion")).toObject() == other);
        // One reference is `other` and one is the property. The handle returned by get above was a
        // temporary and has already gone, so it does not count.
        QCOMPARE(other.useCount(), 2);  // the property holds a reference

        QCOMPARE(o.call(QStringLiteral("NombreDe"), {other}).toString(), "la otra");
        // Arg::nothing() reaches the method as a null pointer, unlike a missing argument, which
        // would be an error for this required parameter.
        QCOMPARE(o.call(QStringLiteral("NombreDe"), {Arg::nothing()}).toString(), "Nothing");
        QCOMPARE(testing::raised([&] {
                     o.call(QStringLiteral("NombreDe"), {QStringLiteral("x")});
                 }).number(),
                 13);
        QCOMPARE(testing::raised([&] { o.let(QStringLiteral("Importe"), other); }).number(), 13);

        // The result of Nuevo stays alive through `child`, although the Value that carried it is
        // destroyed at the end of this statement.
        const Object child = o.call(QStringLiteral("Nuevo")).toObject();
        QCOMPARE(child.get(QStringLiteral("Nombre")).toString(), "hijo");
        QVERIFY(testing::raised([&] { Value(5).toObject(); }).number() == 13);
    }

    void terminationRunsWhenTheLastHandleGoes() {
        // The counter covers the whole program, and earlier tests have destroyed instances too, so
        // it has to start from zero here.
        sampleTerminations() = 0;
        Object a = muestra();
        Object b = a;
        const Object holder = muestra();
        holder.set(QStringLiteral("Conexion"), a);
        // Three references exist at this point: a, b and the holder's property. Dropping a and b
        // must not end the object.
        a.reset();
        b = Object();
        QCOMPARE(sampleTerminations(), 0);  // the holder's property still refers to it
        // Assigning an empty handle releases the last reference, and the object is destroyed
        // within this call, not at some later time.
        holder.set(QStringLiteral("Conexion"), Object());
        QCOMPARE(sampleTerminations(), 1);
        {
            // Two handles share one object, so leaving the block adds 1 to the count and not 2.
            // The holder is still alive and is not counted yet.
            const Object c = muestra();
            const Object d = c;
        }
        QCOMPARE(sampleTerminations(), 2);
    }

    void borrowedHandlesDoNotOwn() {
        sampleTerminations() = 0;
        auto* m = new Muestra;
        // A borrowed handle leaves ownership with the raw pointer: resetting it destroys nothing,
        // and the delete below is still this test's duty.
        Object b = Object::borrow(m);
        b.reset();
        QCOMPARE(sampleTerminations(), 0);
        b = Object::borrow(m);
        delete m;
        // The handle notices that its object was deleted elsewhere and becomes Nothing, so using
        // it raises 91 instead of touching freed memory.
        QVERIFY(b.isNothing());
        QCOMPARE(testing::raised([&] { b.get(QStringLiteral("Nombre")); }).number(), 91);
    }

    void errorsOfMembersReachTheCallerUnchanged() {
        // An error thrown by the member keeps its own number, text and source; the class name and
        // standard description are used only for errors of the binding.
        const vb::Error e =
            testing::raised([] { muestra().call(QStringLiteral("Fallar"), {20001}); });
        QCOMPARE(e.number(), 20001);
        QCOMPARE(e.description(), "Fallo propio");
        QCOMPARE(e.source(), "Muestra.Fallar");
    }

    void componentLibraryRoundTrip() {
        // The plugin counts terminations in the environment because it shares this process but not
        // the counter in SampleComponents.h.
        qputenv("COMEX_TEST_TERMINATIONS", "0");
        const automation::RegistrationResult reg = automation::registerComponent(TOOLBOX_PLUGIN);
        QVERIFY2(reg.ok, qPrintable(reg.error));
        QCOMPARE(reg.progIds, QStringList({"ComexTest.Contador", "ComexTest.Roto"}));
        QCOMPARE(automation::registeredProgIds(), reg.progIds);
        QVERIFY(QFile::exists(automation::registryFile()));
        // The library sets this variable from a static initialiser as soon as it is loaded, so the
        // check must come before CreateObject loads it.
        QVERIFY2(qgetenv("COMEX_TEST_TOOLBOX_LOADED").isEmpty(), "registration ran the library");

        Object counter = automation::CreateObject(QStringLiteral("comextest.CONTADOR"));
        QCOMPARE(qgetenv("COMEX_TEST_TOOLBOX_LOADED"), "1");
        counter.let(QStringLiteral("valor"), QStringLiteral("4"));
        double total = 0;
        // Valor starts at 4 from the text "4". A missing amount adds 1, giving 5, which is odd, so
        // the call returns False.
        QVERIFY(
            !counter.call(QStringLiteral("Sumar"), {Arg::missing(), Arg::byRef(total)}).toBool());
        QCOMPARE(total, 5.0);
        // A 0 that is passed adds nothing and the total stays 5; were it taken for missing, the
        // total would be 6. The next call adds 3, and the even total 8 returns True, read as -1.
        QVERIFY(counter.call(QStringLiteral("Sumar"), {Arg(0), Arg::byRef(total)}).toBool() ==
                false);
        QCOMPARE(total, 5.0);
        QCOMPARE(counter.call(QStringLiteral("Sumar"), {3, Arg::byRef(total)}).toVbNumber(), -1.0);
        QCOMPARE(counter.get(QStringLiteral("Valor")).toLong(), 8);

        const vb::Error own =
            testing::raised([&] { counter.call(QStringLiteral("Fallar"), {"sin papel"}); });
        QCOMPARE(own.number(), 1111);
        QCOMPARE(own.description(), "sin papel");
        QCOMPARE(own.source(), "ComexTest.Contador.Fallar");
        // The second parameter is a double reference, and even a plain value given for it must
        // convert, which "x" does not.
        QCOMPARE(testing::raised([&] {
                     counter.call(QStringLiteral("Sumar"), {1, "x"});
                 }).number(),
                 13);

        QCOMPARE(qEnvironmentVariableIntValue("COMEX_TEST_TERMINATIONS"), 0);
        // This is the only handle, so the object ends here and its destructor in the library
        // raises the count from 0 to 1.
        counter.reset();
        QCOMPARE(qEnvironmentVariableIntValue("COMEX_TEST_TERMINATIONS"), 1);

        // Roto throws from its constructor while the factory is creating it. That error must reach
        // the caller as thrown, not be replaced by the general 429.
        const vb::Error ctor =
            testing::raised([] { automation::CreateObject(QStringLiteral("ComexTest.Roto")); });
        QCOMPARE(ctor.number(), 20001);
        QCOMPARE(ctor.description(), "No se pudo iniciar");
        QCOMPARE(ctor.source(), "ComexTest.Roto");

        const automation::RegistrationResult unreg =
            automation::unregisterComponent(TOOLBOX_PLUGIN);
        QVERIFY2(unreg.ok, qPrintable(unreg.error));
        QVERIFY(automation::registeredProgIds().isEmpty());
        // The library may still be in memory, yet creation must fail once the identifier is
        // unregistered. The source is the identifier that was asked for.
        const vb::Error gone =
            testing::raised([] { automation::CreateObject(QStringLiteral("ComexTest.Contador")); });
        QCOMPARE(gone.number(), 429);
        QCOMPARE(gone.description(), "ActiveX component can't create object");
        QCOMPARE(gone.source(), "ComexTest.Contador");
    }

    void unknownIdentifiersAndClasses() {
        QCOMPARE(testing::raised([] {
                     automation::CreateObject(QStringLiteral("Nadie.Clase"));
                 }).number(),
                 429);
        // Registered library, but no class of that name in it.
        QVERIFY(automation::registerComponent(TOOLBOX_PLUGIN).ok);
        QFile registry(automation::registryFile());
        QVERIFY(registry.open(QIODevice::Append));
        // Adds a registry line by hand, with fields parted by tabs, because registering the
        // library would not list this class. The lookup then succeeds, and it is the factory that
        // returns null for the name.
        registry.write("ComexTest.Fantasma\t" TOOLBOX_PLUGIN "\t1\n");
        // Closing writes out the buffered line, which CreateObject must be able to read next.
        registry.close();
        QCOMPARE(testing::raised([] {
                     automation::CreateObject(QStringLiteral("ComexTest.Fantasma"));
                 }).number(),
                 429);
    }

    void registrationFailuresAreReported() {
        const QString text = env_->path(QStringLiteral("notes.txt"));
        TestEnv::writeFile(text, "not a library");
        // One path exists but is no library, the other does not exist. Both must give a failed
        // result with an error text, and neither may leave an entry behind.
        for (const QString& path : {text, env_->path(QStringLiteral("absent.so"))}) {
            const automation::RegistrationResult r = automation::registerComponent(path);
            QVERIFY(!r.ok);
            QVERIFY(!r.error.isEmpty());
            QVERIFY(!automation::unregisterComponent(path).ok);
        }
        QVERIFY(automation::registeredProgIds().isEmpty());
    }

    void registeringAgainKeepsOneEntryPerIdentifier() {
        QVERIFY(automation::registerComponent(TOOLBOX_PLUGIN).ok);
        QVERIFY(automation::registerComponent(TOOLBOX_PLUGIN).ok);
        // The library has two classes, so a second registration must replace their entries; adding
        // them again would make four.
        QCOMPARE(automation::registeredProgIds().size(), 2);
        QCOMPARE(automation::pluginForProgId(QStringLiteral("COMEXTEST.roto")),
                 QFileInfo(TOOLBOX_PLUGIN).absoluteFilePath());
    }

    void registrationsSideBySideAllLand() {
        // The registration utilities start one registration per library without waiting.
        std::atomic<bool> failed = false;
        // Both threads run this, so the flag they share is atomic, and the outcome is checked only
        // after they end. The 25 rounds make it likely that their registry changes overlap.
        auto registerMany = [&failed](const char* path) {
            for (int i = 0; i < 25; ++i) {
                if (!automation::registerComponent(QString::fromUtf8(path)).ok)
                    failed = true;
            }
        };
        // Threads joined, not only waited for: a joined thread has also let go of what Qt kept
        // for it, which the leak check at the end would otherwise find still held now and then.
        std::atomic<int> running = 2;
        const auto side = [&](const char* path) {
            registerMany(path);
            --running;
        };
        // The threads use locals of this function by reference, and a std::thread destroyed before
        // it is joined ends the program. No check that can return early may therefore stand
        // between here and the joins.
        std::thread a(side, TOOLBOX_PLUGIN);
        std::thread b(side, SECOND_PLUGIN);
        // Each change is one whole file, so a reader never sees the registry shrink.
        qsizetype most = 0;
        int seenShrunk = 0;
        while (running > 0) {
            const qsizetype count = automation::registeredProgIds().size();
            // `most` is the highest count seen so far, so a lower one means that entries vanished
            // for a moment. It is only counted here and checked after the joins.
            if (count < most)
                ++seenShrunk;
            most = std::max(most, count);
        }
        a.join();
        b.join();
        QVERIFY(!failed);
        QCOMPARE(seenShrunk, 0);
        QStringList ids = automation::registeredProgIds();
        // The order of the entries depends on which thread registered first, so they are sorted
        // before the comparison.
        ids.sort();
        QCOMPARE(ids, QStringList({"ComexTest.Contador", "ComexTest.Roto", "ComexTest.Segundo"}));
        QVERIFY(!automation::CreateObject(QStringLiteral("comextest.segundo")).isNothing());
    }

    void registrationToolInProcessesSideBySide() {
        // As the installation utility runs it: one process per library, none waited for
        // before the next starts.
        QList<QProcess*> runs;
        // Each library is listed twice, so processes compete over the same entries as well as over
        // different ones.
        for (const char* library : {TOOLBOX_PLUGIN, SECOND_PLUGIN, TOOLBOX_PLUGIN, SECOND_PLUGIN}) {
            // The test object is the parent, so the processes are still deleted if a check below
            // returns early.
            auto* p = new QProcess(this);
            p->start(QStringLiteral(REGSVR_PROGRAM),
                     {QStringLiteral("/s"), QString::fromUtf8(library)});
            runs.append(p);
        }
        for (QProcess* p : runs) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
            // With /s a successful run prints nothing; the unregistering run below has no /s and
            // names the identifiers it removed.
            QVERIFY(p->readAllStandardOutput().isEmpty());
        }
        // Four runs leave three entries, two from the toolbox and one from the second library:
        // none lost and none doubled.
        QCOMPARE(automation::registeredProgIds().size(), 3);

        QProcess unreg;
        unreg.start(QStringLiteral(REGSVR_PROGRAM),
                    {QStringLiteral("/u"), QStringLiteral(TOOLBOX_PLUGIN)});
        QVERIFY(unreg.waitForFinished(30000));
        QCOMPARE(unreg.exitCode(), 0);
        QVERIFY(unreg.readAllStandardOutput().contains("ComexTest.Contador, ComexTest.Roto"));
        // Unregistering one library must leave the other's entry in place.
        QCOMPARE(automation::registeredProgIds(), QStringList{"ComexTest.Segundo"});

        QProcess bad;
        // A failed run shows itself twice, by exit code 1 and by the path on standard error, so a
        // calling script can rely on either.
        bad.start(QStringLiteral(REGSVR_PROGRAM), {env_->path(QStringLiteral("absent.so"))});
        QVERIFY(bad.waitForFinished(30000));
        QCOMPARE(bad.exitCode(), 1);
        QVERIFY(bad.readAllStandardError().contains("absent.so"));
    }

private:
    // Set only between init and cleanup, so test bodies may use it without checking.
    std::unique_ptr<TestEnv> env_;
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAutomation)
#include "tst_Automation.moc"
