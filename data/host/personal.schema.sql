-- Personal database of the host customs product ("PERSONAL"): clients with their tax data,
-- their gross-income distribution and advantages, and the operations' counterparts.

CREATE TABLE Clientes (
    cuit                   TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    nombre                 TEXT,
    domicilio              TEXT,
    localidad              TEXT,
    codpost                TEXT,
    email                  TEXT,
    telefonos              TEXT,
    finitactiv             DATE,
    cvdi                   TEXT,
    condiva                TEXT,
    condivafact            TEXT,
    eximgan                TEXT,
    eximganvalor           REAL,
    eximganvalortemp       REAL,
    ivaareduccion          TEXT,
    ivaareduccionvalor     REAL,
    ivaareduccionvalortemp REAL,
    Regalias               REAL,
    ingbru                 REAL,
    contacto               TEXT,
    ExcepLAPIAEC           TEXT,
    honorario              REAL,
    ivaexento              REAL,
    ajxvinc_4102           REAL,
    CIB                    TEXT,
    CML                    TEXT,
    NIN                    TEXT
);

CREATE TABLE vendedor (
    codigo    TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    Nombre    TEXT,
    Domicilio TEXT
);

-- A client's taxable base distributed over gross-income jurisdictions.
CREATE TABLE DIB (
    CLICUI    TEXT COLLATE NOCASE NOT NULL,
    JRDNRO    TEXT COLLATE NOCASE NOT NULL,
    DIBVALOR  REAL,
    DIBEXENTO INTEGER
);
CREATE INDEX DIB_CLICUI ON DIB (CLICUI, JRDNRO);

CREATE TABLE VentajasRel (
    cuit         TEXT COLLATE NOCASE NOT NULL,
    IdVentaja    TEXT COLLATE NOCASE,
    IdSubRegimen TEXT COLLATE NOCASE,
    NCM          TEXT COLLATE NOCASE
);
CREATE INDEX VentajasRel_cuit ON VentajasRel (cuit);
