"""The world map: the sea, the route, the islands and the factory."""
