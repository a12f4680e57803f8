"""What the race draws, apart from the car and the counters."""
