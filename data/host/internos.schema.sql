-- Operations database of the host customs product ("INTERNOS"): only the tables and columns
-- the form components read. Operation numbers and codes compare without regard to case, as
-- they do in the host's own database.

CREATE TABLE Caratula (
    Interno            TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    CuitCliente        TEXT COLLATE NOCASE,
    IdVendedor         TEXT COLLATE NOCASE,
    IdCondicionDeVenta TEXT COLLATE NOCASE,
    IdPaisDestino      INTEGER,
    fobdivcambio       REAL,
    fobdivisas         REAL,
    fobcoddivisas      TEXT COLLATE NOCASE,
    fletedivisas       REAL,
    fletecoddivisas    TEXT COLLATE NOCASE,
    segurodivisas      REAL,
    segurocoddivisas   TEXT COLLATE NOCASE,
    valoraprorratear   REAL
);

-- One row per article of an operation, in entry order.
CREATE TABLE SubItems (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    Interno        TEXT COLLATE NOCASE NOT NULL,
    Cantidad       REAL,
    Descripcion    TEXT,
    IdArticulo     TEXT COLLATE NOCASE,
    Ncm            TEXT COLLATE NOCASE,
    PrecioUnitario REAL,
    Fob            REAL,
    IdPais         INTEGER
);
CREATE INDEX SubItems_Interno ON SubItems (Interno);

-- The goods lines of an operation grouped as the declaration carries them.
CREATE TABLE groupSubItems (
    Interno     TEXT COLLATE NOCASE NOT NULL,
    Ncm         TEXT COLLATE NOCASE,
    Cantidad    REAL,
    idarticulo  TEXT COLLATE NOCASE,
    idcatalogo  TEXT COLLATE NOCASE,
    Descripcion TEXT,
    IdUnidad    TEXT COLLATE NOCASE,
    Fob         REAL
);
CREATE INDEX groupSubItems_Interno ON groupSubItems (Interno);

CREATE TABLE catarticulos (
    idcatalogo  TEXT COLLATE NOCASE NOT NULL,
    idarticulo  TEXT COLLATE NOCASE NOT NULL,
    descripcion TEXT,
    PRIMARY KEY (idcatalogo, idarticulo)
);

-- Apportioned values of an operation.
CREATE TABLE prorrateo (
    interno TEXT COLLATE NOCASE NOT NULL,
    Valor   REAL
);
CREATE INDEX prorrateo_interno ON prorrateo (interno);

-- Settlement concepts of an operation ("###ajded", "###ajinc", ...).
CREATE TABLE liqcero (
    interno    TEXT COLLATE NOCASE NOT NULL,
    idconcepto TEXT COLLATE NOCASE NOT NULL,
    valor      REAL
);
CREATE INDEX liqcero_interno ON liqcero (interno, idconcepto);

CREATE TABLE Pais (
    Id          INTEGER PRIMARY KEY NOT NULL,
    Descripcion TEXT
);

CREATE TABLE Divisas (
    ID          TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    Descripcion TEXT
);

CREATE TABLE unidades (
    id     TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    simple TEXT
);
