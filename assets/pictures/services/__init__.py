"""Pictures of the parental gate, the more-games screen, the ads and the languages."""
