#include "DryRunFilter.h"

#include <gtest/gtest.h>

namespace Tasquel::Cli {

namespace {

struct FilterCase {
    const char* statement;
    bool heldBack;
};

} // namespace

TEST(tasquelDryRunFilter, HoldsBackWhatWouldChangeARealTableAndSendsTheRest)
{
    const FilterCase cases[] = {
        // Reads go through: the update decides what to change from them.
        {"show tables from `ventas`", false},
        {"SHOW FIELDS FROM clientes", false},
        {"select 1", false},
        {"/* why */ show keys from clientes", false},
        // The scratch table, however it is written, goes through.
        {"drop table if exists __temporal", false},
        {"DROP TABLE IF EXISTS __TEMPORAL", false},
        {"drop table __temporal;", false},
        {"create table __temporal (\r\n id int not null,\r\n primary key (id)\r\n) engine=myisam", false},
        {"create table `__TEMPORAL`(id int)", false},
        {"create table ventas.__temporal (id int)", false},
        {"CREATE TABLE IF NOT EXISTS `ventas`.`__temporal` (`ID` INT)", false},
        {"alter table __temporal add x int", false},
        // Real tables, as the library writes them in any of its forms.
        {"create table clientes (\r\n id int\r\n)", true},
        {"create table clientes(id int)", true},
        {"CREATE TABLE IF NOT EXISTS `COPIA` (`ID` INT(11) NOT NULL) ENGINE=MYISAM;", true},
        {"alter table clientes change `nombre` `nombre` varchar(80) not null default ''", true},
        {"alter table `clientes` drop key `idx_email`, add unique key `idx_email` (`email`)", true},
        {"alter table `ventas`.`clientes` add x int", true},
        {"ALTER TABLE ventas.clientes ADD x INT", true},
        // Names that only look like the scratch table's.
        {"create table __temporal_old (id int)", true},
        {"create table `__temporal`.`clientes` (id int)", true},
        {"create table `__temporal``x` (id int)", true},
        {"-- create table __temporal\ncreate table clientes (id int)", true},
        {"drop table if exists __temporal, clientes", true},
        // A second statement rides on nothing, whatever the first one is:
        // with the driver's multi-statement option the text runs whole.
        {"create table __temporal (id int); drop table victim;", true},
        {"CREATE TABLE `__TEMPORAL` (id int);DROP TABLE victim", true},
        {"drop table if exists __temporal; drop table victim", true},
        {"select 1; delete from clientes", true},
        {"show tables /*!; drop table victim */", true},
        {"create table __temporal (id int) -- ; drop table victim", false},
        {"create table __temporal (id int) default charset 'x;y'", false},
        // The server runs an executable comment's content as code.
        {"drop table __temporal /*!, victim */", true},
        {"/*! drop table victim */ select 1", true},
        {"create table `__temporal (id int)", true},
        // Anything else that writes, or that the rule does not know, stays
        // away from the server.
        {"drop table clientes", true},
        {"insert into clientes values (1)", true},
        {"create temporary table x (id int)", true},
        {"rename table __temporal to clientes", true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(DryRunFilter::holdsBack(QString::fromUtf8(c.statement)), c.heldBack);
    }
}

} // namespace Tasquel::Cli
