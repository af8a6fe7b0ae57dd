-- The register of private requests ("db/database.mdb" in the launcher's folder). A first run
-- creates each missing table with its statements below.

-- One row per request. Dates hold the day alone; a request without a date holds Null.
CREATE TABLE solicitudesparticulares (
    id                     INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroInterno          TEXT COLLATE NOCASE,
    Fecha                  DATE,
    importador             TEXT,
    ImportadorRegistro     TEXT,
    despachante            TEXT,
    DespachanteRegistro    TEXT,
    Solicita               TEXT,
    solicitaMotivo         TEXT,
    MercaderiaConocimiento TEXT,
    MercaderiaRegistro     TEXT,
    buque                  TEXT,
    Bandera                TEXT,
    Arribo                 TEXT,
    Zarpo                  TEXT,
    DatosAdicionales       TEXT,
    ResolucionFecha        DATE,
    ResolucionDeniega      TEXT,
    ResolucionConcede      TEXT,
    ResolucionNumero       TEXT,
    ResolucionCustodia     TEXT,
    GuardaFecha            DATE,
    GuardaNombre           TEXT,
    GuardaLegajo           TEXT
);

-- The package items of a request. The key rises in entry order, which is the order the items
-- are read back in.
CREATE TABLE solicitudesparticularesdetalle (
    renglon    INTEGER PRIMARY KEY AUTOINCREMENT,
    brovenzaId INTEGER NOT NULL,
    cantidad   REAL,
    tipoBulto  TEXT,
    marca      TEXT,
    contenido  TEXT,
    pesoBruto  REAL,
    pesoNeto   REAL
);
CREATE INDEX solicitudesparticularesdetalle_brovenza ON solicitudesparticularesdetalle (brovenzaId);
