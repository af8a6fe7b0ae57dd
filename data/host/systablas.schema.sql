-- Code-table database of the host customs product ("SYSTABLAS"): the value declaration
-- sheets of each operation, the gross-income jurisdictions, sub-regimes and customs offices.

-- Import value declaration sheet, one row per operation (the sheet inserts it on first use).
CREATE TABLE hval (
    interno TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    "1nivel" TEXT,
    "2nivel" TEXT,
    "3factura" TEXT,
    "3fecha" TEXT,
    "3descuentos" TEXT,
    "4numero" TEXT,
    "4fecha" TEXT,
    "4lugar" TEXT,
    "4revisable" TEXT,
    "6consulta" TEXT,
    "6res" TEXT,
    "7numero" TEXT,
    "7fecha" TEXT,
    "7embarque" TEXT,
    "7disp" TEXT,
    "cod1" INTEGER,
    "cod2" INTEGER,
    "8a" TEXT,
    "8b" TEXT,
    "8c" TEXT,
    "9a" TEXT,
    "9b" TEXT,
    "10a" TEXT,
    "10b" TEXT,
    "11" TEXT,
    "LFech" TEXT,
    "FReg" TEXT,
    "LIMPO" TEXT,
    "decl" TEXT
);

-- Export value declaration sheet, one row per operation.
CREATE TABLE HVALEXP (
    interno TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    "NIVEL01" TEXT,
    "NROFC02" TEXT,
    "EMITD02" TEXT,
    "PROCO02" TEXT,
    "CONSU04" TEXT,
    "RESOL04" TEXT,
    "CORRESP" TEXT,
    "NROFE06" TEXT,
    "CONFI06" TEXT,
    "FINBK06" TEXT,
    "RESOL07" TEXT,
    "EMBES08" TEXT,
    "DISPO08" TEXT,
    "EMBAR08" TEXT,
    "FECIN08" TEXT,
    "FECES08" TEXT,
    "PRECA09" TEXT,
    "PRECB09" TEXT,
    "PRECA10" TEXT,
    "PRECB10" TEXT,
    "PRECC10" TEXT,
    "PRECD10" TEXT,
    "PRECE10" TEXT,
    "PRECF10" TEXT,
    "PRECG10" TEXT,
    "COMEXT" TEXT,
    "LUGFEC" TEXT
);

-- Jurisdictions of the Convenio Multilateral.
CREATE TABLE JRD (
    JRDNRO TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    JRDPRV TEXT
);

-- Sub-regimes.
CREATE TABLE sta (
    id          TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    descripcion TEXT
);

-- Customs offices.
CREATE TABLE aduana (
    id          TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
    descripcion TEXT
);
