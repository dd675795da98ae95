// Stands in until the base library is built.
