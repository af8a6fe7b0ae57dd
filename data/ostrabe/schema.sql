-- The deposit slips: one row per slip, every column text (amounts as the shortest text of the
-- number with the clerk's decimal separator). The key is the moment of creation,
-- "yymmdd-HHMMSS", unique: a taken key moves on to the next free second.
CREATE TABLE NotaCredito (
    IdOperacion VARCHAR(13) NOT NULL PRIMARY KEY,
    Estado VARCHAR(255),
    NombreDescr VARCHAR(255),
    NroDestinacion VARCHAR(255),
    CuentaNro VARCHAR(255),
    Codigo VARCHAR(255),
    Aduanade VARCHAR(255),
    ImportExport VARCHAR(255),
    CuitImpExp VARCHAR(255),
    Despachante VARCHAR(255),
    CuitDespach VARCHAR(255),
    ApellidoYNombre VARCHAR(255),
    DocuTipo VARCHAR(255),
    DocuNumero VARCHAR(255),
    DocuPaisEmisor VARCHAR(255),
    Efectivo VARCHAR(255),
    ImporteEfectivo VARCHAR(255),
    ChequeCertNro VARCHAR(255),
    ImporteChequeCert VARCHAR(255),
    ChequeOGiro VARCHAR(255),
    ImporteChequeOGiro VARCHAR(255),
    DescLineaBlanca VARCHAR(255),
    ImporteLineaBlanca VARCHAR(255),
    Cheque24hs VARCHAR(255),
    ImporteCheque24hs VARCHAR(255),
    Bco24hs VARCHAR(255),
    Cheque48hs VARCHAR(255),
    ImporteCheque48hs VARCHAR(255),
    Bco48hs VARCHAR(255),
    Otros VARCHAR(255),
    ImporteOtros VARCHAR(255),
    ImporteTotal VARCHAR(255),
    Fecha VARCHAR(255),
    ImporteLetras VARCHAR(255),
    ImporteLetras2 VARCHAR(255)
);
-- The customs offices a slip names: name and code.
CREATE TABLE Aduanas (
    numero VARCHAR(3) NOT NULL PRIMARY KEY,
    Aduana VARCHAR(50) NOT NULL
);
INSERT INTO Aduanas (numero, Aduana) VALUES ('001', 'BUENOS AIRES');
INSERT INTO Aduanas (numero, Aduana) VALUES ('003', 'BAHIA BLANCA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('004', 'BARRANQUERAS');
INSERT INTO Aduanas (numero, Aduana) VALUES ('008', 'CAMPANA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('010', 'CALETA OLIVIA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('012', 'CLORINDA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('013', 'COLON');
INSERT INTO Aduanas (numero, Aduana) VALUES ('014', 'COMODORO RIVADAVIA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('016', 'CONCEPCION DEL URUGUAY');
INSERT INTO Aduanas (numero, Aduana) VALUES ('017', 'CONCORDIA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('018', 'CORRIENTES');
INSERT INTO Aduanas (numero, Aduana) VALUES ('019', 'DIAMANTE');
INSERT INTO Aduanas (numero, Aduana) VALUES ('020', 'ESQUEL');
INSERT INTO Aduanas (numero, Aduana) VALUES ('021', 'GOYA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('022', 'GUALEGUAYCHU');
INSERT INTO Aduanas (numero, Aduana) VALUES ('024', 'IGUAZU');
INSERT INTO Aduanas (numero, Aduana) VALUES ('025', 'JUJUY');
INSERT INTO Aduanas (numero, Aduana) VALUES ('026', 'LA PLATA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('027', 'LA QUIACA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('031', 'MAR DEL PLATA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('033', 'MENDOZA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('034', 'NECOCHEA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('035', 'NEUQUEN');
INSERT INTO Aduanas (numero, Aduana) VALUES ('036', 'OBERA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('037', 'PARANA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('038', 'PASO DE LOS LIBRES');
INSERT INTO Aduanas (numero, Aduana) VALUES ('041', 'POSADAS');
INSERT INTO Aduanas (numero, Aduana) VALUES ('042', 'PUERTO DESEADO');
INSERT INTO Aduanas (numero, Aduana) VALUES ('043', 'PUERTO MADRYN');
INSERT INTO Aduanas (numero, Aduana) VALUES ('045', 'RIO GALLEGOS');
INSERT INTO Aduanas (numero, Aduana) VALUES ('046', 'RIO GRANDE');
INSERT INTO Aduanas (numero, Aduana) VALUES ('048', 'ROSARIO');
INSERT INTO Aduanas (numero, Aduana) VALUES ('049', 'SALTA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('050', 'SAN ANTONIO OESTE');
INSERT INTO Aduanas (numero, Aduana) VALUES ('052', 'SAN JAVIER');
INSERT INTO Aduanas (numero, Aduana) VALUES ('053', 'SAN JUAN');
INSERT INTO Aduanas (numero, Aduana) VALUES ('055', 'SAN LORENZO');
INSERT INTO Aduanas (numero, Aduana) VALUES ('057', 'SAN PEDRO');
INSERT INTO Aduanas (numero, Aduana) VALUES ('058', 'SANTA FE');
INSERT INTO Aduanas (numero, Aduana) VALUES ('059', 'SANTO TOME');
INSERT INTO Aduanas (numero, Aduana) VALUES ('062', 'TINOGASTA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('066', 'USHUAIA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('067', 'CORDOBA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('069', 'VILLA CONSTITUCION');
INSERT INTO Aduanas (numero, Aduana) VALUES ('073', 'EZEIZA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('074', 'SAN LUIS');
INSERT INTO Aduanas (numero, Aduana) VALUES ('075', 'SAN RAFAEL');
INSERT INTO Aduanas (numero, Aduana) VALUES ('076', 'TUCUMAN');
INSERT INTO Aduanas (numero, Aduana) VALUES ('078', 'SANTIAGO DEL ESTERO');
INSERT INTO Aduanas (numero, Aduana) VALUES ('079', 'LA RIOJA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('080', 'CATAMARCA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('082', 'POCITOS');
INSERT INTO Aduanas (numero, Aduana) VALUES ('083', 'FORMOSA');
INSERT INTO Aduanas (numero, Aduana) VALUES ('084', 'ORAN');
-- Field positions of the on-screen layout of the slip, in millimetres from the top-left
-- corner of "tp01.crn" (177 x 145 mm), drawn by draw_slip.cpp from the printed slip's layout.
CREATE TABLE FormConfig (
    Campo VARCHAR(50) NOT NULL PRIMARY KEY,
    ValorX REAL NOT NULL,
    ValorY REAL NOT NULL
);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Aduanade', 5, 26);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ApellidoYNombre', 5, 48);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Bco24hs', 97, 92);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Bco48hs', 97, 99);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Cheque24hs', 34, 92);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Cheque48hs', 34, 99);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ChequeCertNro', 34, 71);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ChequeOGiroNro', 34, 78);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Codigo', 94, 26);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('CuentaNro', 5, 17);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('CuitDespachante', 150, 35);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('CuitImpExp', 64, 35);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('DescLineaBlanca', 5, 85);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Despachante', 92, 35);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('DocuNumero', 106, 48);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('DocuPaisEmisor', 128, 48);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('DocuTipo', 93, 48);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Efectivo', 22, 64);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteBco24hs', 171, 92);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteBco48hs', 171, 99);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteCheque24hs', 171, 92);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteCheque48hs', 171, 99);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteChequeCert', 171, 71);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteChequeOGiro', 171, 78);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteEfectivo', 171, 64);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteLetras', 5, 123);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteLetras2', 5, 128);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteLineaBlanca', 171, 85);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteOtros', 171, 106);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImporteTotal', 171, 113);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('ImportExport', 5, 35);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('Otros', 22, 106);
INSERT INTO FormConfig (Campo, ValorX, ValorY) VALUES ('BoletaImpar', 103, 3);
