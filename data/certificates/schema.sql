-- Certificates database: the tables of the certificates program, for a new installation.
--
-- The program was written against an Access (Jet) database; this is the same database in
-- SQLite, keeping the habits the program's statements rely on:
--
-- * Text compares without regard to case, as Jet compares it: every text column is declared
--   COLLATE NOCASE, so "=" lookups, ORDER BY and the keys fold case the same way. NOCASE folds
--   the ASCII letters only; accented letters ("Ó", "ó") compare as written.
-- * Autonumber columns are INTEGER PRIMARY KEY AUTOINCREMENT: assigned by the database, rising
--   in entry order and never handed out again, even after the highest row was deleted (the
--   goods rows are kept in entry order by them).
-- * Date/Time columns are declared DATETIME and hold text: 'YYYY-MM-DD' for a day (midnight)
--   and 'YYYY-MM-DD HH:MM:SS' for a moment with a time of day. One moment has one text, and
--   the texts sort in date order, so "=" and ORDER BY work on them. The database layer turns
--   a date parameter into that text and a DATETIME column back into a date; a CHECK refuses
--   any other form, so a date written as '17/12/2026', as '2026-12-17T10:00:00', as
--   '2026-12-17 00:00:00' or as a number fails at once instead of comparing wrongly.
-- * Numbers: Jet Long/Integer are INTEGER, Double/Currency are REAL. Like Jet, a number
--   column refuses a text that is not a number (CHECK on typeof): '12.5' is stored as 12.5,
--   '1.234.5' is an error, not a text in a number column. Free-text dates typed by the user
--   (declaration and annex dates) are TEXT.
-- * Statements the program writes in Jet's dialect are the database layer's business:
--   "DELETE * FROM t" is "DELETE FROM t" here, and Val() is a function the layer registers.
--   [NAME] brackets need nothing: SQLite accepts them.
--
-- Column names and, where a reader takes columns by position ("SELECT *" on MENU, UNIDADES,
-- NCM, NALADISA) or an insert gives no column list, column order are part of the contract:
-- change neither. The inbox tables (AUX_*) are filled by another program and are typed
-- loosely on purpose: no CHECK, so whatever it writes arrives for the import to read.
--
-- Load it once into a new file, one statement at a time (each ends with ";" at the end of a
-- line), before seed.sql. Every table is created without IF NOT EXISTS: loading into a
-- database that already has them fails instead of going half-way.

-- One row per certificate type: the counter of its running numbers.
CREATE TABLE TIPO_CERTIFICADOS (
    COD_TIPO INTEGER PRIMARY KEY,
    ULTIMO_NRO_EMITIDO INTEGER NOT NULL DEFAULT 0
        CHECK (typeof(ULTIMO_NRO_EMITIDO) = 'integer' AND ULTIMO_NRO_EMITIDO >= 0),
    DESCRIPCION TEXT COLLATE NOCASE
);

-- Menu of certificate types, read whole in SUB_ITEM order and by position: ITEM, SUB_ITEM,
-- TEXTO must stay the first three columns.
CREATE TABLE MENU (
    ITEM TEXT NOT NULL COLLATE NOCASE,
    SUB_ITEM TEXT NOT NULL COLLATE NOCASE,
    TEXTO TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (ITEM, SUB_ITEM)
);

-- Header of types 1 to 3, 7 and 9 to 12.
CREATE TABLE CERTIFICADOS (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    COD_TIPO INTEGER NOT NULL CHECK (typeof(COD_TIPO) = 'integer'),
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME CHECK (FECHA IS NULL
        OR FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'
        OR (FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
            AND substr(FECHA, 12) <> '00:00:00')),
    CAMPO_1 TEXT COLLATE NOCASE,
    CAMPO_2 TEXT COLLATE NOCASE,
    CAMPO_3 TEXT COLLATE NOCASE,
    CAMPO_4 TEXT COLLATE NOCASE,
    CAMPO_5 TEXT COLLATE NOCASE,
    CAMPO_6 TEXT COLLATE NOCASE,
    CAMPO_7 TEXT COLLATE NOCASE,
    OBSERVACIONES TEXT COLLATE NOCASE,
    PAIS_DECLARACION TEXT COLLATE NOCASE,
    FECHA_DECLARACION TEXT COLLATE NOCASE
);
-- The version of each certificate, raised by every write to it (header, items, norms), so
-- that a program holding an older copy of it writes nothing over what another program
-- stored. A table of its own: statements insert into CERTIFICADOS without a column list.
CREATE TABLE CERTIFICADOS_VERSION (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    VERSION INTEGER NOT NULL DEFAULT 0 CHECK (typeof(VERSION) = 'integer')
);
-- The list of saved certificates: one type, in date then name order.
CREATE INDEX IX_CERTIFICADOS_LISTA ON CERTIFICADOS (COD_TIPO, FECHA, DESCRIPCION);

-- Goods of the itemised certificates, one row per printed line.
CREATE TABLE DETALLE_DENOMINACION (
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT,
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    NRO_ORDEN INTEGER CHECK (typeof(NRO_ORDEN) IN ('integer', 'real', 'null')),
    CODIGOS TEXT COLLATE NOCASE,
    DENOMINACION TEXT COLLATE NOCASE,
    PESO REAL CHECK (typeof(PESO) IN ('real', 'null')),
    VALOR REAL CHECK (typeof(VALOR) IN ('real', 'null')),
    PAGINA INTEGER CHECK (typeof(PAGINA) IN ('integer', 'real', 'null')),
    GRUPO_ORDEN INTEGER CHECK (typeof(GRUPO_ORDEN) IN ('integer', 'real', 'null')),
    UNIDAD TEXT COLLATE NOCASE
);
-- Item order (GRUPO_ORDEN, then INGRESO, which every index carries last) and print pages.
CREATE INDEX IX_DETALLE_DENOMINACION_GRUPO ON DETALLE_DENOMINACION (NRO_CERTIFICADO, GRUPO_ORDEN);
CREATE INDEX IX_DETALLE_DENOMINACION_PAGINA ON DETALLE_DENOMINACION (NRO_CERTIFICADO, PAGINA);
-- An item number is given once per certificate (on the item's first row only).
CREATE UNIQUE INDEX UX_DETALLE_DENOMINACION_ITEM ON DETALLE_DENOMINACION (NRO_CERTIFICADO, NRO_ORDEN)
    WHERE NRO_ORDEN IS NOT NULL;

-- Origin norm of each item or group of items.
CREATE TABLE DETALLE_NORMAS (
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT,
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    NRO_ORDEN TEXT COLLATE NOCASE,
    DESCRIPCION TEXT COLLATE NOCASE,
    PAGINA INTEGER CHECK (typeof(PAGINA) IN ('integer', 'real', 'null'))
);
CREATE INDEX IX_DETALLE_NORMAS_PAGINA ON DETALLE_NORMAS (NRO_CERTIFICADO, PAGINA);
CREATE INDEX IX_DETALLE_NORMAS_ORDEN ON DETALLE_NORMAS (NRO_CERTIFICADO, NRO_ORDEN);

-- Library of norm texts; the editors add a text only when it is not there yet.
CREATE TABLE DESCRIPCION_NORMAS (
    DESCRIPCION TEXT COLLATE NOCASE
);
CREATE INDEX IX_DESCRIPCION_NORMAS ON DESCRIPCION_NORMAS (DESCRIPCION);

-- Tariff-code lists, read whole by position: the code first, the description fourth.
-- Codes are written as typed in the editors' code box: "0201.30.00".
CREATE TABLE NCM (
    CODIGO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    CAPITULO TEXT COLLATE NOCASE,
    PARTIDA TEXT COLLATE NOCASE,
    DESCRIPCION TEXT NOT NULL COLLATE NOCASE
);

CREATE TABLE NALADISA (
    CODIGO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    CAPITULO TEXT COLLATE NOCASE,
    PARTIDA TEXT COLLATE NOCASE,
    DESCRIPCION TEXT NOT NULL COLLATE NOCASE
);

-- Units, read whole by position: the name listed second, the code stored in UNIDAD third.
CREATE TABLE UNIDADES (
    ID_UNIDAD INTEGER PRIMARY KEY AUTOINCREMENT,
    DESCRIPCION TEXT NOT NULL COLLATE NOCASE UNIQUE,
    UNIDAD TEXT NOT NULL COLLATE NOCASE UNIQUE
);

-- Annex I (producer's sworn declaration) of types 1 to 3, one row per certificate; read by
-- position in this order after NRO_CERTIFICADO.
CREATE TABLE DETALLE_DDJJ (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    FACTURA_NRO TEXT COLLATE NOCASE,
    FACTURA_FECHA TEXT COLLATE NOCASE,
    ACUERDO TEXT COLLATE NOCASE,
    NOMBRE_PRODUCTO TEXT COLLATE NOCASE,
    IDENT_ARANCELARIA TEXT COLLATE NOCASE,
    LUGAR_PRODUCCION TEXT COLLATE NOCASE,
    VALOR_FOB REAL CHECK (typeof(VALOR_FOB) IN ('real', 'null')),
    BREVE_DESCRIPCION TEXT COLLATE NOCASE,
    A_DESCRIPCION TEXT COLLATE NOCASE,
    B_DESCRIPCION TEXT COLLATE NOCASE,
    B_PAIS TEXT COLLATE NOCASE,
    B_CODIGO TEXT COLLATE NOCASE,
    B_VALOR REAL CHECK (typeof(B_VALOR) IN ('real', 'null')),
    B_PORCENTAJE TEXT COLLATE NOCASE,
    C_DESCRIPCION TEXT COLLATE NOCASE,
    C_PAIS TEXT COLLATE NOCASE,
    C_CODIGO TEXT COLLATE NOCASE,
    C_VALOR REAL CHECK (typeof(C_VALOR) IN ('real', 'null')),
    C_PORCENTAJE TEXT COLLATE NOCASE
);
CREATE INDEX IX_DETALLE_DDJJ ON DETALLE_DDJJ (NRO_CERTIFICADO);

-- Annex II of types 1 to 3, one row per certificate; all free texts.
CREATE TABLE DETALLE_ANEXOII (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    ACUERDO TEXT COLLATE NOCASE,
    PAIS_DESTINO TEXT COLLATE NOCASE,
    FECHA_PRESENTACION TEXT COLLATE NOCASE,
    FECHA_VTO TEXT COLLATE NOCASE,
    FACTURA_NRO TEXT COLLATE NOCASE,
    FACTURA_FECHA TEXT COLLATE NOCASE
);
CREATE INDEX IX_DETALLE_ANEXOII ON DETALLE_ANEXOII (NRO_CERTIFICADO);

-- Form A header (type 4): the save inserts its 24 columns in this order.
CREATE TABLE FORMULARIOA (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    COD_TIPO INTEGER NOT NULL CHECK (typeof(COD_TIPO) = 'integer'),
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME CHECK (FECHA IS NULL
        OR FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'
        OR (FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
            AND substr(FECHA, 12) <> '00:00:00')),
    PAIS_EXPEDIDO TEXT COLLATE NOCASE,
    CAMPO_1 TEXT COLLATE NOCASE,
    CAMPO_2 TEXT COLLATE NOCASE,
    CAMPO_3 TEXT COLLATE NOCASE,
    CAMPO_4 TEXT COLLATE NOCASE,
    CAMPO_5 TEXT COLLATE NOCASE,
    FECHA_OFICIAL TEXT COLLATE NOCASE,
    PAIS_PRODUCIDO TEXT COLLATE NOCASE,
    PAIS_IMPORTADOR TEXT COLLATE NOCASE,
    LUGAR_FECHA TEXT COLLATE NOCASE,
    PAIS_EXPEDIDO_E TEXT COLLATE NOCASE,
    CAMPO_6 TEXT COLLATE NOCASE,
    CAMPO_7 TEXT COLLATE NOCASE,
    CAMPO_8 TEXT COLLATE NOCASE,
    CAMPO_9 TEXT COLLATE NOCASE,
    CAMPO_10 TEXT COLLATE NOCASE,
    FECHA_OFICIAL_E TEXT COLLATE NOCASE,
    PAIS_PRODUCIDO_E TEXT COLLATE NOCASE,
    PAIS_IMPORTADOR_E TEXT COLLATE NOCASE,
    LUGAR_FECHA_E TEXT COLLATE NOCASE
);
CREATE INDEX IX_FORMULARIOA_LISTA ON FORMULARIOA (COD_TIPO, FECHA, DESCRIPCION);

-- Form A goods, Spanish and English page sets, and Form B goods: one row per printed line.
-- PAGINA stays Null on a row added until the pages are recomputed.
CREATE TABLE FORMULARIOA_DETALLE (
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT,
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    PAGINA INTEGER CHECK (typeof(PAGINA) IN ('integer', 'real', 'null')),
    NRO_ORDEN INTEGER CHECK (typeof(NRO_ORDEN) IN ('integer', 'real', 'null')),
    MARCAS_NUMEROS TEXT COLLATE NOCASE,
    DESCRIPCION TEXT COLLATE NOCASE,
    CRITERIO_ORIGEN TEXT COLLATE NOCASE,
    PESO REAL CHECK (typeof(PESO) IN ('real', 'null')),
    NRO_FECHA_FAC TEXT COLLATE NOCASE,
    GRUPO_ORDEN INTEGER CHECK (typeof(GRUPO_ORDEN) IN ('integer', 'real', 'null')),
    UNIDAD TEXT COLLATE NOCASE
);
CREATE INDEX IX_FORMULARIOA_DETALLE_GRUPO ON FORMULARIOA_DETALLE (NRO_CERTIFICADO, GRUPO_ORDEN);
CREATE INDEX IX_FORMULARIOA_DETALLE_PAGINA ON FORMULARIOA_DETALLE (NRO_CERTIFICADO, PAGINA);

CREATE TABLE FORMULARIOA_DETALLE_E (
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT,
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    PAGINA INTEGER CHECK (typeof(PAGINA) IN ('integer', 'real', 'null')),
    NRO_ORDEN INTEGER CHECK (typeof(NRO_ORDEN) IN ('integer', 'real', 'null')),
    MARCAS_NUMEROS TEXT COLLATE NOCASE,
    DESCRIPCION TEXT COLLATE NOCASE,
    CRITERIO_ORIGEN TEXT COLLATE NOCASE,
    PESO REAL CHECK (typeof(PESO) IN ('real', 'null')),
    NRO_FECHA_FAC TEXT COLLATE NOCASE,
    GRUPO_ORDEN INTEGER CHECK (typeof(GRUPO_ORDEN) IN ('integer', 'real', 'null')),
    UNIDAD TEXT COLLATE NOCASE
);
CREATE INDEX IX_FORMULARIOA_DETALLE_E_GRUPO ON FORMULARIOA_DETALLE_E (NRO_CERTIFICADO, GRUPO_ORDEN);
CREATE INDEX IX_FORMULARIOA_DETALLE_E_PAGINA ON FORMULARIOA_DETALLE_E (NRO_CERTIFICADO, PAGINA);

-- Form B header (type 5).
CREATE TABLE FORMULARIOB (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    COD_TIPO INTEGER NOT NULL CHECK (typeof(COD_TIPO) = 'integer'),
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME CHECK (FECHA IS NULL
        OR FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'
        OR (FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
            AND substr(FECHA, 12) <> '00:00:00')),
    CAMPO_1 TEXT COLLATE NOCASE,
    CAMPO_2 TEXT COLLATE NOCASE,
    LUGAR_FECHA TEXT COLLATE NOCASE
);
CREATE INDEX IX_FORMULARIOB_LISTA ON FORMULARIOB (COD_TIPO, FECHA, DESCRIPCION);

CREATE TABLE FORMULARIOB_DETALLE (
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT,
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE,
    PAGINA INTEGER CHECK (typeof(PAGINA) IN ('integer', 'real', 'null')),
    NRO_ORDEN INTEGER CHECK (typeof(NRO_ORDEN) IN ('integer', 'real', 'null')),
    MARCAS_NUMEROS TEXT COLLATE NOCASE,
    DESCRIPCION TEXT COLLATE NOCASE,
    CRITERIO_ORIGEN TEXT COLLATE NOCASE,
    PESO REAL CHECK (typeof(PESO) IN ('real', 'null')),
    NRO_FECHA_FAC TEXT COLLATE NOCASE,
    GRUPO_ORDEN INTEGER CHECK (typeof(GRUPO_ORDEN) IN ('integer', 'real', 'null')),
    UNIDAD TEXT COLLATE NOCASE
);
CREATE INDEX IX_FORMULARIOB_DETALLE_GRUPO ON FORMULARIOB_DETALLE (NRO_CERTIFICADO, GRUPO_ORDEN);
CREATE INDEX IX_FORMULARIOB_DETALLE_PAGINA ON FORMULARIOB_DETALLE (NRO_CERTIFICADO, PAGINA);

-- Extra-zone certificate (type 6): a header without goods.
CREATE TABLE CERTIFICADOS_EXTRAZONA (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    COD_TIPO INTEGER NOT NULL CHECK (typeof(COD_TIPO) = 'integer'),
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME CHECK (FECHA IS NULL
        OR FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'
        OR (FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
            AND substr(FECHA, 12) <> '00:00:00')),
    NRO TEXT COLLATE NOCASE,
    CAMPO_1 TEXT COLLATE NOCASE,
    ENVIADO_POR TEXT COLLATE NOCASE,
    ORIGEN TEXT COLLATE NOCASE,
    DESTINO TEXT COLLATE NOCASE,
    REMITENTE TEXT COLLATE NOCASE,
    CONSIGNATARIO TEXT COLLATE NOCASE,
    LUGAR_FECHA TEXT COLLATE NOCASE
);
CREATE INDEX IX_CERTIFICADOS_EXTRAZONA_LISTA ON CERTIFICADOS_EXTRAZONA (COD_TIPO, FECHA, DESCRIPCION);

-- Mercosur - Andean Community certificate header (type 8); its goods and norms live in
-- DETALLE_DENOMINACION and DETALLE_NORMAS.
CREATE TABLE CERTIFICADOS_CAN (
    NRO_CERTIFICADO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    COD_TIPO INTEGER NOT NULL CHECK (typeof(COD_TIPO) = 'integer'),
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME CHECK (FECHA IS NULL
        OR FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'
        OR (FECHA GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
            AND substr(FECHA, 12) <> '00:00:00')),
    CAMPO_1 TEXT COLLATE NOCASE,
    CAMPO_2 TEXT COLLATE NOCASE,
    CAMPO_3 TEXT COLLATE NOCASE,
    CAMPO_4 TEXT COLLATE NOCASE,
    CAMPO_5 TEXT COLLATE NOCASE,
    CAMPO_6 TEXT COLLATE NOCASE,
    CAMPO_7 TEXT COLLATE NOCASE,
    CAMPO_8 TEXT COLLATE NOCASE,
    CAMPO_9 TEXT COLLATE NOCASE,
    CAMPO_10 TEXT COLLATE NOCASE,
    CAMPO_11 TEXT COLLATE NOCASE,
    OBSERVACIONES TEXT COLLATE NOCASE
);
CREATE INDEX IX_CERTIFICADOS_CAN_LISTA ON CERTIFICADOS_CAN (COD_TIPO, FECHA, DESCRIPCION);

-- Inbox written by another program and emptied by the import at every start. INGRESO names
-- a row, so that the import can take each certificate out of the inbox as it is imported.
CREATE TABLE AUX_CERTIFICADOS (
    COD_TIPO INTEGER,
    DESCRIPCION TEXT COLLATE NOCASE,
    FECHA DATETIME,
    Campo_1 TEXT COLLATE NOCASE,
    Campo_2 TEXT COLLATE NOCASE,
    Campo_3 TEXT COLLATE NOCASE,
    Campo_4 TEXT COLLATE NOCASE,
    Campo_5 TEXT COLLATE NOCASE,
    Campo_6 TEXT COLLATE NOCASE,
    Campo_7 TEXT COLLATE NOCASE,
    OBSERVACIONES TEXT COLLATE NOCASE,
    PAIS_DECLARACION TEXT COLLATE NOCASE,
    FECHA_DECLARACION TEXT COLLATE NOCASE,
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE AUX_DENOMINACION (
    COD_TIPO INTEGER,
    DESCRIPCION TEXT COLLATE NOCASE,
    NRO_ORDEN INTEGER,
    CODIGO TEXT COLLATE NOCASE,
    Denominacion TEXT COLLATE NOCASE,
    Peso REAL,
    Valor REAL,
    UNIDAD TEXT COLLATE NOCASE,
    INGRESO INTEGER PRIMARY KEY AUTOINCREMENT
);
-- The goods of one waiting certificate, in item order.
CREATE INDEX IX_AUX_DENOMINACION ON AUX_DENOMINACION (COD_TIPO, DESCRIPCION, NRO_ORDEN);

-- The schema's version (see the program's upgrade step for older databases).
PRAGMA user_version = 1;
