// Stands in until the Qt side of the platform layer is built.
