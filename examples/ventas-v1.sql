-- Sales database, first version.
-- Every CREATE TABLE starts a line of its own, with a line above it.
CREATE TABLE clientes (
  id INT NOT NULL AUTO_INCREMENT,
  nombre VARCHAR(40) NOT NULL DEFAULT '',
  email VARCHAR(80) NULL,
  ciudad VARCHAR(40) NOT NULL DEFAULT 'Lima',
  alta DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (id),
  KEY idx_email (email)
) ENGINE=MyISAM;

-- Products
CREATE TABLE productos (
  id INT NOT NULL AUTO_INCREMENT,
  codigo VARCHAR(20) NOT NULL DEFAULT '',
  descripcion VARCHAR(100) NOT NULL DEFAULT '',
  precio DECIMAL(10,2) NOT NULL DEFAULT '0.00',
  PRIMARY KEY (id),
  KEY idx_codigo (codigo)
) ENGINE=MyISAM;

-- Orders
CREATE TABLE pedidos (
  id INT NOT NULL AUTO_INCREMENT,
  id_clientes INT NOT NULL DEFAULT '0',
  fecha DATE NULL,
  estado ENUM('nuevo','pagado','enviado') NOT NULL DEFAULT 'nuevo',
  PRIMARY KEY (id),
  KEY idx_cliente (id_clientes)
) ENGINE=MyISAM;
