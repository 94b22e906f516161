// Placeholder until the JPEG scan is written.
