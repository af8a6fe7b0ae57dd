#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The suite's first start, shared by every program that can be started first (the forms
// launcher, the certificates program, the host console): the data tree, the host stand-in
// with its databases and settings, every file a built component reads, and the print
// library's paper sections for every printer. What is missing is made; nothing that exists is
// ever overwritten, so running it at every start is harmless. A component adds its files to
// the table of entries(), not code of its own.
namespace first_run {

// The folder an entry's target is relative to.
enum class Root {
    Launcher,  // the launcher's folder ("Formularios")
    Programs,  // the programs folder
    Host,      // the host product's folder, as its settings name it
};

enum class Kind {
    File,      // a copy of the one source file
    Files,     // a copy of every file of the source folder, into the target folder
    Database,  // an SQLite database built from the source scripts, in order
};

struct Entry {
    Kind kind;
    Root root;
    QString target;       // relative to the root, "/" between names
    QStringList sources;  // relative to the installation's defaults folder
};
const QList<Entry>& entries();

struct Report {
    // One line per thing that could not be made, each naming its path.
    QStringList problems;
    // The data tree itself could not be made: nothing else was tried, and the one problem
    // names the folder that cannot be written.
    bool treeUnwritable = false;
    bool ok() const { return problems.isEmpty(); }
};

Report prepare();

// prepare() in two steps: everything but the paper sections, then the paper sections. Asking
// the printing system for its printers loads its libraries and reads every printer's
// description, a fifth of the certificates program's start; a program that adds them once its
// window shows keeps its user from waiting for them. The second step is for a tree the first
// found writable, and asks only while the print settings file does not exist yet: after the
// first start, a printer added later gets its section the first time it is chosen (the print
// library adds it then), so no later start loads the printing system for it.
Report prepareFiles();
Report preparePrinters();

// The one box's text for a report that is not ok.
QString message(const Report& report);

}  // namespace first_run
