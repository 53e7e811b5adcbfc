-- A layout script: "start" runs once, "update" every frame.
frames = 0
function start()
    frames = 0
end
function update()
    frames = frames + 1
end
