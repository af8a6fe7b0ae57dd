-- Demo operations of the host customs product: imports and exports of one origin and of
-- several, in dollars, euros and reais, with freight, insurance and apportioned values.

INSERT INTO Pais (Id, Descripcion) VALUES (200, 'ARGENTINA');
INSERT INTO Pais (Id, Descripcion) VALUES (202, 'BOLIVIA');
INSERT INTO Pais (Id, Descripcion) VALUES (203, 'BRASIL');
INSERT INTO Pais (Id, Descripcion) VALUES (208, 'CHILE');
INSERT INTO Pais (Id, Descripcion) VALUES (212, 'ESTADOS UNIDOS');
INSERT INTO Pais (Id, Descripcion) VALUES (218, 'MEXICO');
INSERT INTO Pais (Id, Descripcion) VALUES (221, 'PARAGUAY');
INSERT INTO Pais (Id, Descripcion) VALUES (225, 'URUGUAY');
INSERT INTO Pais (Id, Descripcion) VALUES (310, 'CHINA');
INSERT INTO Pais (Id, Descripcion) VALUES (320, 'JAPON');
INSERT INTO Pais (Id, Descripcion) VALUES (410, 'ESPAÑA');
INSERT INTO Pais (Id, Descripcion) VALUES (417, 'ITALIA');
INSERT INTO Pais (Id, Descripcion) VALUES (438, 'ALEMANIA');

INSERT INTO Divisas (ID, Descripcion) VALUES ('DOL', 'DOLAR');
INSERT INTO Divisas (ID, Descripcion) VALUES ('060', 'EURO');
INSERT INTO Divisas (ID, Descripcion) VALUES ('012', 'REAL');
INSERT INTO Divisas (ID, Descripcion) VALUES ('PES', 'PESO');

INSERT INTO unidades (id, simple) VALUES ('01', 'KG');
INSERT INTO unidades (id, simple) VALUES ('02', 'MTS');
INSERT INTO unidades (id, simple) VALUES ('03', 'M2');
INSERT INTO unidades (id, simple) VALUES ('04', 'M3');
INSERT INTO unidades (id, simple) VALUES ('05', 'LTS');
INSERT INTO unidades (id, simple) VALUES ('07', 'UN');
INSERT INTO unidades (id, simple) VALUES ('08', 'PAR');
INSERT INTO unidades (id, simple) VALUES ('09', 'DOC');

INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10001', '30526018156', 'V001', 'FOB', 200, 1.0, 18450.0, 'DOL', 1200.0, 'DOL', 92.25, 'DOL', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10002', '30908301664', 'V002', 'CIF', 200, 1.0845, 25400.0, '060', 1850.0, '060', 131.5, '060', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10003', '30131860915', 'V003', 'FOB', 200, 0.1825, 64000.0, '012', 3500.0, '012', 320.0, '012', 1250.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10004', '33390996034', 'V004', 'FOB', 208, 1.0, 37520.67, 'DOL', 0.0, 'DOL', 0.0, 'DOL', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10005', '30948219936', 'V005', 'FOB', 203, 1.0, 22060.0, 'DOL', 0.0, 'DOL', 0.0, 'DOL', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10006', '30518190934', 'V006', 'FOB', 200, 1.0, 9875.5, 'DOL', 740.0, 'DOL', 49.38, 'DOL', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10007', '27786579754', 'V007', 'EXW', 200, 1.0845, 15420.0, '060', 980.0, '060', 77.1, '060', 0.0);
INSERT INTO Caratula (Interno, CuitCliente, IdVendedor, IdCondicionDeVenta, IdPaisDestino, fobdivcambio, fobdivisas, fobcoddivisas, fletedivisas, fletecoddivisas, segurodivisas, segurocoddivisas, valoraprorratear) VALUES ('10008', '30757491180', 'V008', 'FOB', 225, 1.0, 12600.0, 'DOL', 0.0, 'DOL', 0.0, 'DOL', 0.0);

INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10001', 30.0, 'BOMBA CENTRIFUGA 2 HP 220 V', 'BOM-220', '8413.70.10.100', 615.0, 18450.0, 310);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10002', 400.0, 'VALVULA ESFERICA DE ACERO INOXIDABLE 2 PULG', 'VAL-050', '8481.80.99.900', 27.5, 11000.0, 438);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10002', 2500.0, 'RODAMIENTO RIGIDO DE BOLAS 6205', 'ROD-6205', '8482.10.10.000', 4.2, 10500.0, 417);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10002', 1200.0, 'JUNTA DE CAUCHO VULCANIZADO 100 MM', 'JUN-100', '4016.93.00.000', 3.25, 3900.0, 438);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10003', 1600.0, 'CALZADO DE CUERO PARA DAMA', 'CAL-38', '6403.99.90.000', 40.0, 64000.0, 203);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10004', 20100.0, 'VINO TINTO MALBEC EN BOTELLAS DE 750 CC', 'VIN-MAL', '2204.21.00.100', 1.8667, 37520.67, 200);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10005', 18000.0, 'LIMONES FRESCOS', 'LIM-FRE', '0805.50.00.100', 0.95, 17100.0, 200);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10005', 6200.0, 'NARANJAS FRESCAS', 'NAR-FRE', '0805.10.00.000', 0.8, 4960.0, 225);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10006', 125.0, 'SENSOR DE PRESION ELECTRONICO', 'SEN-PR', '9026.20.90.000', 79.004, 9875.5, 212);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10007', 4800.0, 'ACEITE DE OLIVA VIRGEN EXTRA', 'ACE-OLI', '1509.20.00.000', 3.2125, 15420.0, 410);
INSERT INTO SubItems (Interno, Cantidad, Descripcion, IdArticulo, Ncm, PrecioUnitario, Fob, IdPais) VALUES ('10008', 3000.0, 'CUEROS BOVINOS CURTIDOS', 'CUE-BOV', '4107.12.10.000', 4.2, 12600.0, 200);

INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10001', '8413.70.10.100', 30.0, 'BOM-220', 'C01', 'BOMBA CENTRIFUGA 2 HP 220 V', '07', 18450.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10002', '8481.80.99.900', 400.0, 'VAL-050', 'C02', 'VALVULA ESFERICA DE ACERO INOXIDABLE 2 PULG', '07', 11000.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10002', '8482.10.10.000', 2500.0, 'ROD-6205', 'C02', 'RODAMIENTO RIGIDO DE BOLAS 6205', '07', 10500.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10002', '4016.93.00.000', 1200.0, 'JUN-100', 'C02', 'JUNTA DE CAUCHO VULCANIZADO 100 MM', '07', 3900.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10003', '6403.99.90.000', 1600.0, 'CAL-38', 'C03', 'CALZADO DE CUERO PARA DAMA', '08', 64000.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10004', '2204.21.00.100', 20100.0, 'VIN-MAL', 'C04', 'VINO TINTO MALBEC EN BOTELLAS DE 750 CC', '05', 37520.67);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10005', '0805.50.00.100', 18000.0, 'LIM-FRE', 'C05', 'LIMONES FRESCOS', '01', 17100.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10005', '0805.10.00.000', 6200.0, 'NAR-FRE', 'C05', 'NARANJAS FRESCAS', '01', 4960.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10006', '9026.20.90.000', 125.0, 'SEN-PR', 'C06', 'SENSOR DE PRESION ELECTRONICO', '07', 9875.5);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10007', '1509.20.00.000', 4800.0, 'ACE-OLI', 'C07', 'ACEITE DE OLIVA VIRGEN EXTRA', '05', 15420.0);
INSERT INTO groupSubItems (Interno, Ncm, Cantidad, idarticulo, idcatalogo, Descripcion, IdUnidad, Fob) VALUES ('10008', '4107.12.10.000', 3000.0, 'CUE-BOV', 'C08', 'CUEROS BOVINOS CURTIDOS', '03', 12600.0);

INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C01', 'BOM-220', 'BOMBA CENTRIFUGA 2 HP 220 V');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C02', 'VAL-050', 'VALVULA ESFERICA DE ACERO INOXIDABLE 2 PULG');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C02', 'ROD-6205', 'RODAMIENTO RIGIDO DE BOLAS 6205');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C02', 'JUN-100', 'JUNTA DE CAUCHO VULCANIZADO 100 MM');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C03', 'CAL-38', 'CALZADO DE CUERO PARA DAMA');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C04', 'VIN-MAL', 'VINO TINTO MALBEC EN BOTELLAS DE 750 CC');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C05', 'LIM-FRE', 'LIMONES FRESCOS');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C05', 'NAR-FRE', 'NARANJAS FRESCAS');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C06', 'SEN-PR', 'SENSOR DE PRESION ELECTRONICO');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C07', 'ACE-OLI', 'ACEITE DE OLIVA VIRGEN EXTRA');
INSERT INTO catarticulos (idcatalogo, idarticulo, descripcion) VALUES ('C08', 'CUE-BOV', 'CUEROS BOVINOS CURTIDOS');

INSERT INTO prorrateo (interno, Valor) VALUES ('10002', 420.0);
INSERT INTO prorrateo (interno, Valor) VALUES ('10002', 185.5);

INSERT INTO liqcero (interno, idconcepto, valor) VALUES ('10006', '###ajded', 150.0);
INSERT INTO liqcero (interno, idconcepto, valor) VALUES ('10006', '###ajinc', 310.75);

