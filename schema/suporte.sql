/* The support database: named settings (the calculation permissions) and the chain's standard
   price points. Character set WIN1252, dialect 3. The creator adds the CREATE DATABASE line. */

CREATE TABLE Propriedade (
  ID    INTEGER NOT NULL,
  NOME  VARCHAR(100),
  VALOR VARCHAR(4000),
  CONSTRAINT pk_propriedade PRIMARY KEY (ID)
);
CREATE INDEX ix_propriedade_nome ON Propriedade (NOME);
CREATE GENERATOR gen_propriedade;
SET TERM ^ ;
CREATE TRIGGER propriedade_id FOR Propriedade ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(gen_propriedade, 1);
END^
SET TERM ; ^

CREATE TABLE VALORES_PADRAO (
  VALOR DOUBLE PRECISION
);
CREATE INDEX ix_valores_padrao_valor ON VALORES_PADRAO (VALOR);

COMMIT;
