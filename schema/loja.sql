/* A store database: the tables, procedure and indexes the pricing workbench reads and writes.
   Character set WIN1252, dialect 3. Money and amounts are DOUBLE PRECISION (the client hands
   every NUMERIC over as a double anyway, and doubles keep what the program rounded). Every
   column that is not a key accepts null. The creator adds the CREATE DATABASE line. */

/* One row per product code. A family is a normal code (1000000-4999999) and the promotional
   codes whose Codigo_Referencia names it. */
CREATE TABLE Produtos (
  Codigo                  INTEGER NOT NULL,
  Codigo_Referencia       INTEGER,
  Nome                    VARCHAR(100),
  Tipo                    VARCHAR(60),
  Cor                     VARCHAR(40),
  Cor_id                  INTEGER,
  Classe                  VARCHAR(60),
  classe_id               INTEGER,
  Estoque_Atual           INTEGER,
  Estoque_Maximo          INTEGER,
  Filo                    VARCHAR(5),
  Origem_Produto          INTEGER,
  Fabricante              VARCHAR(60),
  Fabricante_id           INTEGER,
  Unidade                 VARCHAR(6),
  EAN                     VARCHAR(14),
  Cest                    VARCHAR(10),
  NCM                     VARCHAR(10),
  Tabela                  VARCHAR(10),
  cfop_dentro_uf          VARCHAR(5),
  cfop_fora_uf            VARCHAR(5),
  icms_fuf_cpf            DOUBLE PRECISION,
  icms_fuf_cnpj           DOUBLE PRECISION,
  icms_duf_cpf            DOUBLE PRECISION,
  icms_duf_cnpj           DOUBLE PRECISION,
  Alvora1                 DOUBLE PRECISION,
  Alvora2                 DOUBLE PRECISION,
  Alvora3                 DOUBLE PRECISION,
  Alvora4                 DOUBLE PRECISION,
  Alvora5                 DOUBLE PRECISION,
  Alvora6                 DOUBLE PRECISION,
  AlvoraAnt1              DOUBLE PRECISION,
  AlvoraAnt2              DOUBLE PRECISION,
  AlvoraAnt3              DOUBLE PRECISION,
  AlvoraAnt4              DOUBLE PRECISION,
  Quintelha1              DOUBLE PRECISION,
  Quintelha2              DOUBLE PRECISION,
  Quintelha3              DOUBLE PRECISION,
  Quintelha4              DOUBLE PRECISION,
  Quant1                  INTEGER,
  Quant2                  INTEGER,
  Quant3                  INTEGER,
  Quant4                  INTEGER,
  Embalagem               VARCHAR(20),
  Obs                     VARCHAR(200),
  ultima_chegada          DATE,
  Dolar_Entrada           DOUBLE PRECISION,
  Dolar_Entrada_Calculado DOUBLE PRECISION,
  Novidades               VARCHAR(1),
  Custo_Filial            DOUBLE PRECISION,
  Custo_Saida             DOUBLE PRECISION,
  Preco_Fabrica           DOUBLE PRECISION,
  Despesa                 DOUBLE PRECISION,
  Desconto                DOUBLE PRECISION,
  Comissao                DOUBLE PRECISION,
  Cat                     DOUBLE PRECISION,
  ipi                     DOUBLE PRECISION,
  pis                     DOUBLE PRECISION,
  cofins                  DOUBLE PRECISION,
  cst_icms                VARCHAR(4),
  cst_ipi                 VARCHAR(4),
  cst_pis                 VARCHAR(4),
  cst_cofins              VARCHAR(4),
  Calc_Auto               VARCHAR(3),
  Site                    VARCHAR(1),
  CONSTRAINT pk_produtos PRIMARY KEY (Codigo)
);
CREATE INDEX ix_produtos_codigo_referencia ON Produtos (Codigo_Referencia);

/* Last calculation saved per product code. */
CREATE TABLE Calculo (
  Codigo              INTEGER NOT NULL,
  Loja                VARCHAR(20),
  Data                DATE,
  Hora                TIME,
  Usuario             VARCHAR(60),
  Dt_Entrada          DATE,
  Nota_Fiscal         DOUBLE PRECISION,
  Pedido              DOUBLE PRECISION,
  IPI                 DOUBLE PRECISION,
  Vlr_IPI             DOUBLE PRECISION,
  Frete               DOUBLE PRECISION,
  Vlr_Frete           DOUBLE PRECISION,
  ICM_Entrada         DOUBLE PRECISION,
  Vlr_ICME            DOUBLE PRECISION,
  Substituicao        DOUBLE PRECISION,
  Vlr_Financeiro      DOUBLE PRECISION,
  Pis                 DOUBLE PRECISION,
  Vlr_PIS             DOUBLE PRECISION,
  Cofins              DOUBLE PRECISION,
  Vlr_Cofins          DOUBLE PRECISION,
  Valor_Fabrica       DOUBLE PRECISION,
  Vlr_Filial          DOUBLE PRECISION,
  CAT                 INTEGER,
  ICM_Saida           DOUBLE PRECISION,
  Vlr_ICMS            DOUBLE PRECISION,
  Pis_Saida           DOUBLE PRECISION,
  Cofins_Saida        DOUBLE PRECISION,
  IPI_Saida           DOUBLE PRECISION,
  Vlr_IPI_Saida       DOUBLE PRECISION,
  Despesa             DOUBLE PRECISION,
  Custo_Saida         DOUBLE PRECISION,
  Lucro               DOUBLE PRECISION,
  Vlr_AVista          DOUBLE PRECISION,
  Vlr_30dd            DOUBLE PRECISION,
  Vlr_3060dd          DOUBLE PRECISION,
  Vlr_306090dd        DOUBLE PRECISION,
  Vlr_BALCAO1         DOUBLE PRECISION,
  Vlr_BALCAO2         DOUBLE PRECISION,
  Lancado             VARCHAR(3),
  dola_negociado      DOUBLE PRECISION,
  dola_calculado      DOUBLE PRECISION,
  dola_pago           DOUBLE PRECISION,
  dola_recalculado    DOUBLE PRECISION,
  dola_dt_negociado   DATE,
  dola_dt_calculado   DATE,
  dola_dt_pago        DATE,
  dola_dt_recalculado DATE,
  Novo_Calculo        VARCHAR(1),
  Calculo_Lote        VARCHAR(1),
  Arquivo             VARCHAR(255),
  CONSTRAINT pk_calculo PRIMARY KEY (Codigo)
);

/* History of calculations, written by the host. */
CREATE TABLE log_calculo (
  id        INTEGER NOT NULL,
  codigo    INTEGER,
  usuario   VARCHAR(60),
  data_hora TIMESTAMP,
  CONSTRAINT pk_log_calculo PRIMARY KEY (id)
);
CREATE INDEX ix_log_calculo_codigo ON log_calculo (codigo, data_hora);
CREATE GENERATOR gen_log_calculo;
SET TERM ^ ;
CREATE TRIGGER log_calculo_id FOR log_calculo ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(gen_log_calculo, 1);
END^
SET TERM ; ^

/* Classification flags per family (key: the family's normal code). */
CREATE TABLE N_Promocao (
  produto  INTEGER NOT NULL,
  flag1    INTEGER,
  flag2    INTEGER,
  flag3    INTEGER,
  flag4    INTEGER,
  flag5    INTEGER,
  flag6    INTEGER,
  flag_abc VARCHAR(10),
  CONSTRAINT pk_n_promocao PRIMARY KEY (produto)
);

/* Purchase notes per family. */
CREATE TABLE n_compras (
  produto    INTEGER NOT NULL,
  flag1      VARCHAR(20),
  flag2      VARCHAR(20),
  flag3      VARCHAR(20),
  observacao VARCHAR(500),
  CONSTRAINT pk_n_compras PRIMARY KEY (produto)
);

/* Minimum prices per family. */
CREATE TABLE produtos_preco_minimo (
  produto INTEGER NOT NULL,
  valor   DOUBLE PRECISION,
  valor2  DOUBLE PRECISION,
  CONSTRAINT pk_produtos_preco_minimo PRIMARY KEY (produto)
);

/* Prices and costs of a code before the last automatic calculation. */
CREATE TABLE preco_anterior (
  codigo_promocional INTEGER NOT NULL,
  Data               DATE,
  produto            INTEGER,
  tabela             VARCHAR(10),
  promocao_n         INTEGER,
  preco1             DOUBLE PRECISION,
  preco2             DOUBLE PRECISION,
  preco3             DOUBLE PRECISION,
  preco4             DOUBLE PRECISION,
  preco5             DOUBLE PRECISION,
  preco6             DOUBLE PRECISION,
  custo_saida        DOUBLE PRECISION,
  custo_filial       DOUBLE PRECISION,
  preco_fabrica      DOUBLE PRECISION,
  estoque            INTEGER,
  CONSTRAINT pk_preco_anterior PRIMARY KEY (codigo_promocional)
);

/* Promotional price rows: one per promotional (or marked) code. */
CREATE TABLE Tabela (
  codigo   INTEGER NOT NULL,
  promocao VARCHAR(20),
  loja     VARCHAR(20),
  codref   INTEGER,
  valor1   DOUBLE PRECISION,
  valor2   DOUBLE PRECISION,
  valor3   DOUBLE PRECISION,
  valor4   DOUBLE PRECISION,
  quant1   INTEGER,
  quant2   INTEGER,
  quant3   INTEGER,
  quant4   INTEGER,
  classe   VARCHAR(60),
  nome     VARCHAR(100),
  filo     VARCHAR(5),
  titulo   VARCHAR(60),
  CONSTRAINT pk_tabela PRIMARY KEY (codigo)
);
CREATE INDEX ix_tabela_promocao ON Tabela (promocao);
CREATE INDEX ix_tabela_codref ON Tabela (codref);

/* Sales orders and their lines. */
CREATE TABLE pedidos_mestre (
  pedido      INTEGER NOT NULL,
  data        DATE,
  tipo_pedido VARCHAR(20),
  CONSTRAINT pk_pedidos_mestre PRIMARY KEY (pedido)
);
CREATE INDEX ix_pedidos_mestre_data ON pedidos_mestre (data);

CREATE TABLE pedidos_produtos (
  id                INTEGER NOT NULL,
  cod_pedido        INTEGER,
  codigo            INTEGER,
  codigo_referencia INTEGER,
  tipo_pagamento    INTEGER,
  quantidade        INTEGER,
  valor_unitario    DOUBLE PRECISION,
  custo             DOUBLE PRECISION,
  CONSTRAINT pk_pedidos_produtos PRIMARY KEY (id)
);
CREATE INDEX ix_pedidos_produtos_referencia ON pedidos_produtos (codigo_referencia);
CREATE INDEX ix_pedidos_produtos_pedido ON pedidos_produtos (cod_pedido);
CREATE GENERATOR gen_pedidos_produtos;
SET TERM ^ ;
CREATE TRIGGER pedidos_produtos_id FOR pedidos_produtos ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(gen_pedidos_produtos, 1);
END^
SET TERM ; ^

/* Stock arrivals: one summary row per product (id = product code) and arrival date, and the
   single entries of each arrival. */
CREATE TABLE entradaresumo (
  id               INTEGER,
  data             DATE,
  quantidade       INTEGER,
  estoque_anterior INTEGER
);
CREATE INDEX ix_entradaresumo_id ON entradaresumo (id);

CREATE TABLE entradas (
  id             INTEGER NOT NULL,
  codpro         INTEGER,
  data           DATE,
  quant          INTEGER,
  obs            VARCHAR(100),
  fornecedor     VARCHAR(100),
  cod_fornecedor INTEGER,
  CONSTRAINT pk_entradas PRIMARY KEY (id)
);
CREATE INDEX ix_entradas_codpro ON entradas (codpro);
CREATE GENERATOR gen_entradas;
SET TERM ^ ;
CREATE TRIGGER entradas_id FOR entradas ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.id IS NULL) THEN NEW.id = GEN_ID(gen_entradas, 1);
END^
SET TERM ; ^

/* The four sale quantities of one code (the head store's databases run it). */
SET TERM ^ ;
CREATE PROCEDURE produtos_atualiza_quant (
  codigo INTEGER, q1 INTEGER, q2 INTEGER, q3 INTEGER, q4 INTEGER)
AS
BEGIN
  UPDATE Produtos SET Quant1 = :q1, Quant2 = :q2, Quant3 = :q3, Quant4 = :q4
   WHERE Codigo = :codigo;
END^
SET TERM ; ^

COMMIT;
