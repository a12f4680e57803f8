"""What the recipes are made with: a synthesiser, a band, a notation and the mastering."""
