// Lets a room be built before it has a source of its own.
