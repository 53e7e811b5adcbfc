function start()
    error("the start of this script always fails")
end
