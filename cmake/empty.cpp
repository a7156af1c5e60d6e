// Keeps every layer library non-empty while it grows.
