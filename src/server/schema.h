#pragma once

namespace corvallen::server {

class Database;

/// Makes the tables that the database lacks.
void CreateSchema(Database& db);

}  // namespace corvallen::server
