-- The terminal's tariff database ("Formularios\db\fenwold.mdb", entity FENWOLD). The estimate
-- only reads it; the terminal's tariffs are kept up to date by whoever runs the installation.

-- One row per code, "004" to "021": flat fees in dollars, rates, percentages and one fee in
-- pesos, as each code is applied.
CREATE TABLE SYSTABLAS (
    SYSNRO TEXT COLLATE NOCASE PRIMARY KEY,
    SYSNVR DOUBLE
);

-- Unloading and handling of an import, flat per weight band (kilograms).
CREATE TABLE DMKGIMPO (
    DMIDSD DOUBLE,
    DMIHST DOUBLE,
    DMIVLR DOUBLE
);

-- Import storage per day, by weight band.
CREATE TABLE ESTKGIMPO (
    KGIMPDSD DOUBLE,
    KGIMPHST DOUBLE,
    KGIMPVLR DOUBLE
);

-- Export storage per day, by weight band.
CREATE TABLE ESTKGEXPO (
    KGEXPDSD DOUBLE,
    KGEXPHST DOUBLE,
    KGEXPVLR DOUBLE
);
