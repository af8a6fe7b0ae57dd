#pragma once

#include "mineria/Mod_Main.h"

// The certificate's text, rebuilt from scratch at each preview: the title, the header
// template, the article blocks, the invoices, the common origin and the footer with the
// closing legend, each paragraph laid out in Columnas columns.
namespace mineria {

// Empties Articulos and rebuilds TextoCertificado. Refused with a message, and nothing built,
// while Columnas or Lineas is below 1. An error reading the templates or writing an amount in
// words reaches the caller with the paragraphs appended so far.
bool ProcesarDatos();
bool ArmarCertificado();
void AgregarBloqueArticulo(const udtBloqueArticulo& bloque);

}  // namespace mineria
