// Stands in until the scenario driver is built.
