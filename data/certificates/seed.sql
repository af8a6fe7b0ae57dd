-- Rows a new certificates database starts with. Load after schema.sql, into a new file, one
-- statement at a time (each ends with ";" at the end of a line). Loading it twice fails on
-- the keys of every table it fills instead of doubling the rows; the norm-text library,
-- which has no key, only receives a text that it does not hold yet.

-- Menu: the two chambers (SUB_ITEM "0" and "1"), then each chamber's certificate types in
-- SUB_ITEM order. ITEM "R0" is the exporters' chamber, "R1" the chamber of commerce. The
-- captions are matched letter for letter by the menu: keep them exactly as written.
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R1', '0', 'Cámara de Comercio');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '1', 'Cámara de Exportadores');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '01', 'Mercosur');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '02', 'República de Bolivia');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '03', 'República de Chile');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '04', 'SGP (Formulario ''A'')');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '05', 'SCO (Formulario ''B'')');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '06', 'Extrazona - (Rosa)');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '07', 'ALADI - (Amarillo)');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R0', '08', 'CAN - (Apendice 1)');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R1', '09', 'Mercosur');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R1', '10', 'República de Bolivia');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R1', '11', 'República de Chile');
INSERT INTO MENU (ITEM, SUB_ITEM, TEXTO) VALUES ('R1', '12', 'ALADI');

-- Certificate types: no number issued yet.
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (1, 0, 'Certificado de Origen del Mercosur');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (2, 0, 'Certificado de Origen de la República de Bolivia');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (3, 0, 'Certificado de Origen de la República de Chile');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (4, 0, 'Sistema Generalizado de Preferencias - Formulario A');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (5, 0, 'Solicitud de Certificado de Origen - Formulario B');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (6, 0, 'Certificado de Origen - Extra Zona');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (7, 0, 'Certificado de Origen - ALADI');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (8, 0, 'Certificado de Origen - CAN');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (9, 0, 'Cámara de Comercio - Certificado de Origen Mercosur');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (10, 0, 'Cámara de Comercio - Certificado de Origen República de Bolivia');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (11, 0, 'Cámara de Comercio - Certificado de Origen República de Chile');
INSERT INTO TIPO_CERTIFICADOS (COD_TIPO, ULTIMO_NRO_EMITIDO, DESCRIPCION) VALUES (12, 0, 'Cámara de Comercio - ALADI');

-- Units, in the order the unit lists show them. The code is printed after the weight or
-- quantity ("1500 KG").
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Kilogramos', 'KG');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Toneladas', 'TN');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Gramos', 'GR');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Litros', 'LT');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Hectolitros', 'HL');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Metros', 'MT');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Metros cuadrados', 'M2');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Metros cúbicos', 'M3');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Unidades', 'UN');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Pares', 'PAR');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Docenas', 'DOC');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Miles de unidades', 'MIL');
INSERT INTO UNIDADES (DESCRIPCION, UNIDAD) VALUES ('Quilates', 'CT');

-- Mercosur Common Nomenclature (NCM): a starting set of the codes most exported; the
-- office loads the rest from the official nomenclature in the same form.
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0201.30.00', '02', '02.01', 'Carne deshuesada de bovino, fresca o refrigerada');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0202.30.00', '02', '02.02', 'Carne deshuesada de bovino, congelada');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0207.14.00', '02', '02.07', 'Trozos y despojos de gallo o gallina, congelados');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0210.20.00', '02', '02.10', 'Carne de bovino salada o en salmuera, seca o ahumada');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0401.20.10', '04', '04.01', 'Leche UHT, sin concentrar ni azucarar, con un contenido de materias grasas superior al 1 % pero inferior o igual al 6 %, en peso');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0402.21.10', '04', '04.02', 'Leche entera en polvo, sin azucarar ni edulcorar');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0406.90.10', '04', '04.06', 'Quesos de pasta dura, con un contenido de humedad inferior al 36,0 % en peso');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0409.00.00', '04', '04.09', 'Miel natural');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0805.10.00', '08', '08.05', 'Naranjas, frescas o secas');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0805.50.00', '08', '08.05', 'Limones (Citrus limon, Citrus limonum) y limas (Citrus aurantifolia, Citrus latifolia), frescos o secos');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0806.10.00', '08', '08.06', 'Uvas frescas');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0808.10.00', '08', '08.08', 'Manzanas frescas');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0808.30.00', '08', '08.08', 'Peras frescas');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0901.21.00', '09', '09.01', 'Café tostado sin descafeinar');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0903.00.90', '09', '09.03', 'Yerba mate, excepto simplemente canchada');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1001.99.00', '10', '10.01', 'Trigo y morcajo (tranquillón), excepto trigo duro y excepto para siembra');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1005.90.10', '10', '10.05', 'Maíz en grano, excepto para siembra');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1101.00.10', '11', '11.01', 'Harina de trigo');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1201.90.00', '12', '12.01', 'Habas (porotos, frijoles, fréjoles) de soja, incluso quebrantadas, excepto para siembra');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1206.00.90', '12', '12.06', 'Semilla de girasol, incluso quebrantada, excepto para siembra');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1507.10.00', '15', '15.07', 'Aceite de soja en bruto, incluso desgomado');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1512.11.10', '15', '15.12', 'Aceite de girasol en bruto');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1701.14.00', '17', '17.01', 'Los demás azúcares de caña en bruto, sin adición de aromatizante ni colorante');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1902.19.00', '19', '19.02', 'Pastas alimenticias sin cocer, rellenar ni preparar de otra forma, que no contengan huevo');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1905.31.00', '19', '19.05', 'Galletas dulces (con adición de edulcorante)');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2009.71.00', '20', '20.09', 'Jugo de manzana sin fermentar, con valor Brix inferior o igual a 20');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2204.21.00', '22', '22.04', 'Vino de uvas frescas, en recipientes con capacidad inferior o igual a 2 l');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2304.00.10', '23', '23.04', 'Harina y "pellets" de la extracción del aceite de soja');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2402.20.00', '24', '24.02', 'Cigarrillos que contengan tabaco');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2601.11.00', '26', '26.01', 'Minerales de hierro y sus concentrados, sin aglomerar');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('3923.30.00', '39', '39.23', 'Bombonas (damajuanas), botellas, frascos y artículos similares, de plástico');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4011.10.00', '40', '40.11', 'Neumáticos nuevos de caucho de los tipos utilizados en automóviles de turismo');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4407.11.00', '44', '44.07', 'Madera de pino aserrada o desbastada longitudinalmente, de espesor superior a 6 mm');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4703.21.00', '47', '47.03', 'Pasta química de madera de coníferas, a la sosa o al sulfato, semiblanqueada o blanqueada');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('5101.11.00', '51', '51.01', 'Lana sucia esquilada, sin cardar ni peinar');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('7601.10.00', '76', '76.01', 'Aluminio en bruto sin alear');
INSERT INTO NCM (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('8433.51.00', '84', '84.33', 'Cosechadoras-trilladoras');

-- ALADI Standard Nomenclature (NALADISA), for the Bolivia and Chile agreements: a starting
-- set in the same form.
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0201.30.00', '02', '02.01', 'Carne de animales de la especie bovina, deshuesada, fresca o refrigerada');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0202.30.00', '02', '02.02', 'Carne de animales de la especie bovina, deshuesada, congelada');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0409.00.00', '04', '04.09', 'Miel natural');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0805.10.00', '08', '08.05', 'Naranjas, frescas o secas');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0806.10.00', '08', '08.06', 'Uvas frescas');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0808.10.00', '08', '08.08', 'Manzanas frescas');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('0901.21.00', '09', '09.01', 'Café tostado sin descafeinar');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1101.00.00', '11', '11.01', 'Harina de trigo o de morcajo (tranquillón)');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1507.10.00', '15', '15.07', 'Aceite de soja en bruto, incluso desgomado');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1902.19.00', '19', '19.02', 'Las demás pastas alimenticias sin cocer, rellenar ni preparar de otra forma');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('1905.31.00', '19', '19.05', 'Galletas dulces (con adición de edulcorante)');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2009.71.00', '20', '20.09', 'Jugo de manzana, con valor Brix inferior o igual a 20');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2204.21.00', '22', '22.04', 'Vino de uvas frescas, en recipientes con capacidad inferior o igual a 2 l');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2304.00.00', '23', '23.04', 'Tortas y demás residuos sólidos de la extracción del aceite de soja, incluso molidos o en "pellets"');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2402.20.00', '24', '24.02', 'Cigarrillos que contengan tabaco');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('2601.11.00', '26', '26.01', 'Minerales de hierro y sus concentrados, sin aglomerar');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4011.10.00', '40', '40.11', 'Neumáticos nuevos de caucho de los tipos utilizados en automóviles de turismo');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4407.11.00', '44', '44.07', 'Madera de pino aserrada o desbastada longitudinalmente, de espesor superior a 6 mm');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('4703.21.00', '47', '47.03', 'Pasta química de madera de coníferas, a la sosa o al sulfato, semiblanqueada o blanqueada');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('5101.11.00', '51', '51.01', 'Lana sucia esquilada, sin cardar ni peinar');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('7601.10.00', '76', '76.01', 'Aluminio en bruto sin alear');
INSERT INTO NALADISA (CODIGO, CAPITULO, PARTIDA, DESCRIPCION) VALUES ('8433.51.00', '84', '84.33', 'Cosechadoras-trilladoras');

-- Norm-text library: the origin criteria most often cited in box 13, by agreement.
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): producto totalmente obtenido en el Estado Parte exportador' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): producto totalmente obtenido en el Estado Parte exportador');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): producto elaborado exclusivamente con materiales originarios de los Estados Partes' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): producto elaborado exclusivamente con materiales originarios de los Estados Partes');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): cambio de partida arancelaria (salto de partida) de los materiales no originarios' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): cambio de partida arancelaria (salto de partida) de los materiales no originarios');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): valor CIF de los materiales no originarios no superior al 40 % del valor FOB de exportación' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): valor CIF de los materiales no originarios no superior al 40 % del valor FOB de exportación');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): cumple el requisito específico de origen fijado para el producto' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen de Origen MERCOSUR (Dec. CMC Nº 01/09): cumple el requisito específico de origen fijado para el producto');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 35 MERCOSUR - Chile, Régimen de Origen: producto totalmente obtenido' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 35 MERCOSUR - Chile, Régimen de Origen: producto totalmente obtenido');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 35 MERCOSUR - Chile, Régimen de Origen: salto de partida arancelaria' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 35 MERCOSUR - Chile, Régimen de Origen: salto de partida arancelaria');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 36 MERCOSUR - Bolivia, Régimen de Origen: producto totalmente obtenido' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 36 MERCOSUR - Bolivia, Régimen de Origen: producto totalmente obtenido');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 36 MERCOSUR - Bolivia, Régimen de Origen: salto de partida arancelaria' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 36 MERCOSUR - Bolivia, Régimen de Origen: salto de partida arancelaria');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen General de Origen de la ALADI (Resolución 252): mercancía totalmente producida en el país exportador' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen General de Origen de la ALADI (Resolución 252): mercancía totalmente producida en el país exportador');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'Régimen General de Origen de la ALADI (Resolución 252): valor CIF de los materiales no originarios no superior al 50 % del valor FOB de exportación' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'Régimen General de Origen de la ALADI (Resolución 252): valor CIF de los materiales no originarios no superior al 50 % del valor FOB de exportación');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 59 MERCOSUR - Colombia, Ecuador y Venezuela, Régimen de Origen: producto totalmente obtenido' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 59 MERCOSUR - Colombia, Ecuador y Venezuela, Régimen de Origen: producto totalmente obtenido');
INSERT INTO DESCRIPCION_NORMAS (DESCRIPCION) SELECT 'ACE Nº 59 MERCOSUR - Colombia, Ecuador y Venezuela, Régimen de Origen: salto de partida arancelaria' WHERE NOT EXISTS (SELECT 1 FROM DESCRIPCION_NORMAS WHERE DESCRIPCION = 'ACE Nº 59 MERCOSUR - Colombia, Ecuador y Venezuela, Régimen de Origen: salto de partida arancelaria');
