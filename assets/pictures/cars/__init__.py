"""The four cars and their faces."""
