#pragma once

// The inbox another program fills (AUX_CERTIFICADOS, AUX_DENOMINACION) becomes numbered
// certificates at every start.
namespace ModIni {

// Imports every waiting header as a certificate of its type with its goods cut into print
// lines of 40 characters, 24 lines a page, and one norm row per item. Each certificate is
// imported in one transaction together with the removal of its header from the inbox, so a
// run that stops part way leaves no half certificate and never imports a header twice; the
// goods rows are removed once the whole inbox went through. A type without a counter row
// stops the import with its message; a database error is raised to the caller. The progress
// window is always closed.
void ImportarCertificados();

}  // namespace ModIni
