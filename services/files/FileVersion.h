#pragma once

#include <QString>
#include <array>
#include <optional>

// The version of one of the suite's program files. Linux binaries carry no version resource,
// so the suite keeps its own:
// - a component library (a Qt plugin) declares it in its metadata, key "Version"
//   ("1.0.0", up to four parts);
// - any other file is looked up in a version table, "versions.txt" in the file's own
//   folder: one "name=major.minor.build.revision" per line, names compared without regard
//   to case, lines starting with ";" or "#" ignored.
// A file found in neither has no version.
namespace murrowin {

// The four 16-bit parts: major, minor, build, revision.
using VersionParts = std::array<quint16, 4>;

std::optional<VersionParts> fileVersion(const QString& path);

// "5.02.00.07": the major as it is, the minor with two digits at least, then "0000" when
// build and revision are both 0, else each with two digits at least.
QString versionText(const VersionParts& parts);

}  // namespace murrowin
