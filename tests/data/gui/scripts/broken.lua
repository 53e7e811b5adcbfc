function start(
