-- The certificates of origin, in the database they share with the multi-purpose note
-- ("planillas.mdb"). Keys and codes compare without regard to case, as the certificate
-- database always did. A first run creates each missing table with its statements below.

-- One row per certificate; every box of the entry window is a text column.
CREATE TABLE CeoMercosur (
    IdCeo          TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    Descripcion    TEXT,
    Estado         TEXT,
    ProdFinExp     TEXT,
    Importador     TEXT,
    Consignatario  TEXT,
    PuertoEmbarque TEXT,
    PaisDest       TEXT,
    MedioTransp    TEXT,
    FactComer      TEXT,
    FcNro          TEXT,
    FcFecha        TEXT,
    Observaciones  TEXT,
    DeclProdFin    TEXT,
    DeclAcuerdo    TEXT,
    Fecha          TEXT
);

-- The goods lines of a certificate (boxes 8 to 12).
CREATE TABLE Articulos (
    NroOrden    INTEGER NOT NULL,
    NCM         TEXT COLLATE NOCASE,
    DenoMerc    TEXT,
    PesoCant    REAL,
    ValorFobUsd REAL,
    IdCeo       TEXT COLLATE NOCASE NOT NULL,
    Unidad      TEXT,
    PRIMARY KEY (IdCeo, NroOrden)
);

-- The origin norms of a certificate (box 13); the order is unique within a certificate.
CREATE TABLE CeoNormas (
    Id         INTEGER PRIMARY KEY AUTOINCREMENT,
    IdCeo      TEXT COLLATE NOCASE NOT NULL,
    NroOrden   TEXT COLLATE NOCASE,
    NormasOrig TEXT
);
CREATE INDEX CeoNormas_IdCeo ON CeoNormas (IdCeo, NroOrden);

-- Printed positions in millimetres from the top-left corner of the form ("blank.crn", 190 x
-- 278 mm), the top of each text, for the three models: Chile without a prefix, Bolivia
-- "CEO2", Brasil, Paraguay and Uruguay "CEO3". The three forms share their boxes.
CREATE TABLE CeoConfig (
    Campo  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    ValorX REAL,
    ValorY REAL
);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('ProdFinExp', 2.0, 5.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('Importador', 2.0, 27.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('Consignatario', 2.0, 47.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('PuertoEmbarque', 2.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('PaisDest', 50.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('MedioTransp', 97.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('FactComer', 144.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('FcNro', 152.0, 73.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('FcFecha', 156.0, 78.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('SubGlobalPag', 1.0, 96.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('NroOrden', 2.0, 176.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('Observaciones', 2.0, 210.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('DeclProdFin', 2.0, 246.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('DeclAcuerdo', 2.0, 257.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('Fecha', 16.0, 268.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2ProdFinExp', 2.0, 5.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2Importador', 2.0, 27.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2Consignatario', 2.0, 47.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2PuertoEmbarque', 2.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2PaisDest', 50.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2MedioTransp', 97.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2FactComer', 144.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2FcNro', 152.0, 73.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2FcFecha', 156.0, 78.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2SubGlobalPag', 1.0, 96.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2NroOrden', 2.0, 176.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2Observaciones', 2.0, 210.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2DeclProdFin', 2.0, 246.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2DeclAcuerdo', 2.0, 257.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO2Fecha', 16.0, 268.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3ProdFinExp', 2.0, 5.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3Importador', 2.0, 27.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3Consignatario', 2.0, 47.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3PuertoEmbarque', 2.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3PaisDest', 50.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3MedioTransp', 97.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3FactComer', 144.0, 68.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3FcNro', 152.0, 73.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3FcFecha', 156.0, 78.5);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3SubGlobalPag', 1.0, 96.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3NroOrden', 2.0, 176.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3Observaciones', 2.0, 210.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3DeclProdFin', 2.0, 246.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3DeclAcuerdo', 2.0, 257.0);
INSERT INTO CeoConfig (Campo, ValorX, ValorY) VALUES ('CEO3Fecha', 16.0, 268.0);
