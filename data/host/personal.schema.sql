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

-- A client's taxable base distributed over gross-income jurisdictions: one row a
-- jurisdiction. The key holds even when two stations save at once; a database made before it
-- keeps its plain index (the schema only makes new databases).
CREATE TABLE DIB (
    CLICUI    TEXT COLLATE NOCASE NOT NULL,
    JRDNRO    TEXT COLLATE NOCASE NOT NULL,
    DIBVALOR  REAL,
    DIBEXENTO INTEGER
);
CREATE UNIQUE INDEX DIB_CLICUI_JRDNRO ON DIB (CLICUI, JRDNRO);

-- A client's advantages: a relation is all four columns, held once. The key leads with the
-- advantage, not the CUIT, so that a client's relations are still read through the CUIT's own
-- index, in the order they were entered, as the clerk has always seen them listed.
CREATE TABLE VentajasRel (
    cuit         TEXT COLLATE NOCASE NOT NULL,
    IdVentaja    TEXT COLLATE NOCASE,
    IdSubRegimen TEXT COLLATE NOCASE,
    NCM          TEXT COLLATE NOCASE
);
CREATE INDEX VentajasRel_cuit ON VentajasRel (cuit);
CREATE UNIQUE INDEX VentajasRel_relacion ON VentajasRel (IdVentaja, IdSubRegimen, NCM, cuit);
