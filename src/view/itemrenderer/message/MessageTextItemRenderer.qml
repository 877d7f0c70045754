import Kamro

// A text card: its text is all it shows.
BaseMessageContentItemRenderer {}
