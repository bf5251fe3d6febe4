-- Sales database, second version: new columns and indexes, a wider name,
-- a unique e-mail, and a table for order lines.
CREATE TABLE clientes (
  id INT NOT NULL AUTO_INCREMENT,
  nombre VARCHAR(80) NOT NULL DEFAULT '',
  email VARCHAR(80) NULL,
  telefono VARCHAR(20) NULL,
  ciudad VARCHAR(40) NOT NULL DEFAULT 'Lima',
  alta DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  notas VARCHAR(200) NOT NULL DEFAULT 'sin notas, por ahora',
  PRIMARY KEY (id),
  UNIQUE KEY idx_email (email),
  KEY idx_ciudad_nombre (ciudad, nombre)
) ENGINE=MyISAM;

-- Products
CREATE TABLE productos (
  id INT NOT NULL AUTO_INCREMENT,
  codigo VARCHAR(20) NOT NULL DEFAULT '',
  descripcion VARCHAR(100) NOT NULL DEFAULT '',
  precio DECIMAL(12,2) NOT NULL DEFAULT '0.00',
  stock INT NOT NULL DEFAULT '0',
  PRIMARY KEY (id),
  UNIQUE KEY idx_codigo (codigo),
  FULLTEXT KEY ft_descripcion (descripcion)
) ENGINE=MyISAM;

-- Orders
CREATE TABLE pedidos (
  id INT NOT NULL AUTO_INCREMENT,
  id_clientes INT NOT NULL DEFAULT '0',
  fecha DATE NULL,
  estado ENUM('nuevo','pagado','enviado','anulado') NOT NULL DEFAULT 'nuevo',
  total DECIMAL(12,2) NOT NULL DEFAULT '0.00',
  PRIMARY KEY (id),
  KEY idx_cliente (id_clientes)
) ENGINE=MyISAM;

-- Order lines
CREATE TABLE pedidos_lineas (
  id INT NOT NULL AUTO_INCREMENT,
  id_pedidos INT NOT NULL DEFAULT '0',
  id_productos INT NOT NULL DEFAULT '0',
  cantidad INT NOT NULL DEFAULT '1',
  precio DECIMAL(12,2) NOT NULL DEFAULT '0.00',
  PRIMARY KEY (id),
  KEY idx_pedido (id_pedidos, id_productos)
) ENGINE=MyISAM;
